#!/usr/bin/env python3
"""Shortest paths over a navigation data asset's polygons, found without the navigation code: a
visibility graph of the corners of the walkable area's boundary (edges used by one polygon only),
searched with Dijkstra. Two points see each other when every piece of the segment between them, cut
where it meets a polygon edge, lies inside a polygon. The surface is read flat (x and z).

Usage: visibility_paths.py MESH.json AX,AZ,BX,BZ ...   prints one length a query, in order."""
import heapq
import json
import math
import sys

EPS = 1e-7


def inside(point, poly):
    """True when the point is inside or on the convex polygon."""
    x, z = point
    sign = 0
    for i in range(len(poly)):
        ax, az = poly[i]
        bx, bz = poly[(i + 1) % len(poly)]
        cross = (bx - ax) * (z - az) - (bz - az) * (x - ax)
        if abs(cross) <= 1e-9 * max(1.0, math.hypot(bx - ax, bz - az)):
            continue
        s = 1 if cross > 0 else -1
        if sign == 0:
            sign = s
        elif s != sign:
            return False
    return True


def cuts(p, q, a, b):
    """Parameters along p-q where it meets segment a-b."""
    rx, rz = q[0] - p[0], q[1] - p[1]
    sx, sz = b[0] - a[0], b[1] - a[1]
    den = rx * sz - rz * sx
    qpx, qpz = a[0] - p[0], a[1] - p[1]
    if abs(den) < EPS:
        return []
    t = (qpx * sz - qpz * sx) / den
    u = (qpx * rz - qpz * rx) / den
    if -EPS <= t <= 1 + EPS and -EPS <= u <= 1 + EPS:
        return [min(1.0, max(0.0, t))]
    return []


def visible(p, q, polys, edges):
    ts = {0.0, 1.0}
    for a, b in edges:
        ts.update(cuts(p, q, a, b))
    ts = sorted(ts)
    for t0, t1 in zip(ts, ts[1:]):
        if t1 - t0 < 1e-9:
            continue
        t = (t0 + t1) / 2
        m = (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
        if not any(inside(m, poly) for poly in polys):
            return False
    return True


def main(argv):
    with open(argv[1], encoding="utf-8") as f:
        fields = json.load(f)["fields"]
    verts = [(v[0], v[2]) for v in fields["m_Vertices"]]
    polys_idx = [p["m_Indices"] for p in fields["m_Polygons"]]
    polys = [[verts[i] for i in idx] for idx in polys_idx]
    uses = {}
    for idx in polys_idx:
        for i in range(len(idx)):
            key = tuple(sorted((idx[i], idx[(i + 1) % len(idx)])))
            uses[key] = uses.get(key, 0) + 1
    all_edges = [(verts[a], verts[b]) for (a, b) in uses]
    corners = sorted({v for (a, b), n in uses.items() if n == 1 for v in (verts[a], verts[b])})
    for query in argv[2:]:
        ax, az, bx, bz = (float(x) for x in query.split(","))
        nodes = [(ax, az), (bx, bz)] + corners
        best = [math.inf] * len(nodes)
        best[0] = 0.0
        heap = [(0.0, 0)]
        while heap:
            d, i = heapq.heappop(heap)
            if d > best[i]:
                continue
            if i == 1:
                break
            for j in range(len(nodes)):
                if j == i:
                    continue
                w = math.dist(nodes[i], nodes[j])
                if d + w < best[j] and visible(nodes[i], nodes[j], polys, all_edges):
                    best[j] = d + w
                    heapq.heappush(heap, (best[j], j))
        print(f"{best[1]:.6f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
