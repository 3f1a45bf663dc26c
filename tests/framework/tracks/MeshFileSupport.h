// Meshes written for the command-line mesh checkers (admesh reads STL,
// assimp reads OBJ), and the capture of a checker's report.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/render/Mesh.h"

namespace MeshFiles {

/// Writes the mesh as ASCII STL and as OBJ, for the command-line checkers.
inline void WriteMeshFiles(const Engine::Mesh& mesh, const std::filesystem::path& stl,
                           const std::filesystem::path& obj) {
    const auto& v = mesh.vertices();
    const auto t = mesh.triangles();
    std::ofstream s(stl);
    s << "solid road\n";
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Engine::Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const Engine::Vector3 n = Engine::Vector3::Cross(b - a, c - a).normalized();
        s << "facet normal " << n.x << ' ' << n.y << ' ' << n.z << "\nouter loop\n";
        for (const Engine::Vector3& p : {a, b, c}) s << "vertex " << p.x << ' ' << p.y << ' ' << p.z << '\n';
        s << "endloop\nendfacet\n";
    }
    s << "endsolid road\n";
    std::ofstream o(obj);
    for (const Engine::Vector3& p : v) o << "v " << p.x << ' ' << p.y << ' ' << p.z << '\n';
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        o << "f " << t[i] + 1 << ' ' << t[i + 1] + 1 << ' ' << t[i + 2] + 1 << '\n';
}

inline std::string RunCapture(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

/// Whether the report of a checker holds "<label> : <count>" (spaces and colon as it prints them).
inline bool ReportsCount(const std::string& report, const std::string& label, long count) {
    return std::regex_search(report, std::regex(label + "\\s*:\\s*" + std::to_string(count) + "\\b"));
}

/// Both checkers are installed.
inline bool MeshToolsInstalled() {
    return std::system("command -v admesh >/dev/null 2>&1 && command -v assimp >/dev/null 2>&1") == 0;
}

}  // namespace MeshFiles
