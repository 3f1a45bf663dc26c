// The threads that fill a large draw call's pixels side by side. A draw call
// is cut into bands of rows: band b fills the rows of blocks b, b + n, b + 2n
// and so on, every band walks the call's triangles in their order, and no
// two bands touch one pixel, so a picture comes out the same, byte for byte,
// for any number of bands.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class RasterBands {
public:
    /// Rows of a block: a band's rows come in blocks of this many.
    static constexpr int kBlockRows = 8;

    /// The renderer's pool. Its size comes from RALLUX_RENDER_THREADS when that
    /// names a number from 1 to 64, else from the machine's cores (at most 4).
    static RasterBands& Shared();

    explicit RasterBands(int count);
    ~RasterBands();
    RasterBands(const RasterBands&) = delete;
    RasterBands& operator=(const RasterBands&) = delete;

    /// How many bands a large draw call is cut into (1: all on the calling thread).
    int count() const { return m_Count; }
    /// Sets the number of bands (clamped to 1..64); the workers follow at the next Run.
    void SetCount(int count);

    /// Whether row `y` falls to `band` of `bands`.
    static bool Owns(int y, int band, int bands) { return bands <= 1 || (y / kBlockRows) % bands == band; }

    /// Runs work(band) for every band of count(), band 0 on the calling thread,
    /// and returns when all are done. Not re-entrant: a work item must not Run.
    void Run(const std::function<void(int band)>& work);

private:
    void Resize(int workers);
    void Work(int band, unsigned long generation);

    int m_Count = 1;
    std::vector<std::thread> m_Workers;
    std::mutex m_Mutex;
    std::condition_variable m_Start;
    std::condition_variable m_Done;
    const std::function<void(int)>* m_Work = nullptr;
    unsigned long m_Generation = 0;
    int m_Bands = 1;
    int m_Pending = 0;
    bool m_Stop = false;
};

}  // namespace Engine
