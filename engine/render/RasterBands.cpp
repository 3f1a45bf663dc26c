/*
 * Keeps worker threads parked on a condition variable and hands them one callable at a time. Run
 * publishes the callable under the mutex and raises a generation number; each worker sees the
 * change, runs its band and counts itself off. The calling thread does band 0 and then waits for
 * the count to reach zero.
 */
#include "engine/render/RasterBands.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Engine {

namespace {

constexpr int kMaxBands = 64;

int DefaultCount() {
    if (const char* value = std::getenv("RALLUX_RENDER_THREADS"); value != nullptr && *value != '\0') {
        char* end = nullptr;
        const long n = std::strtol(value, &end, 10);
        // The whole string has to be a number in range; "4x" or "65" falls through to the core
        // count.
        if (end != value && *end == '\0' && n >= 1 && n <= kMaxBands) return static_cast<int>(n);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may report 0, which the clamp turns into 1.
    return static_cast<int>(std::clamp(cores, 1u, 4u));
}

}  // namespace

RasterBands& RasterBands::Shared() {
    static RasterBands s_Bands(DefaultCount());
    return s_Bands;
}

RasterBands::RasterBands(int count) { SetCount(count); }

RasterBands::~RasterBands() { Resize(0); }

void RasterBands::SetCount(int count) {
    m_Count = std::clamp(count, 1, kMaxBands);
    Resize(m_Count - 1);
}

void RasterBands::Resize(int workers) {
    if (static_cast<int>(m_Workers.size()) == workers) return;
    {
        // Setting the flag under the mutex keeps a worker from missing it between its check and
        // its sleep.
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Start.notify_all();
    for (std::thread& worker : m_Workers) worker.join();
    m_Workers.clear();
    m_Stop = false;
    // A worker waits for the runs after the one it was made in.
    for (int i = 0; i < workers; ++i) m_Workers.emplace_back([this, i, g = m_Generation] { Work(i + 1, g); });
}

void RasterBands::Run(const std::function<void(int band)>& work) {
    if (m_Count <= 1 || m_Workers.empty()) {
        work(0);
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        // Only the address is kept; it stays valid because Run does not return before every worker
        // has finished.
        m_Work = &work;
        m_Bands = m_Count;
        m_Pending = static_cast<int>(m_Workers.size());
        ++m_Generation;
    }
    m_Start.notify_all();
    work(0);
    std::unique_lock lock(m_Mutex);
    m_Done.wait(lock, [this] { return m_Pending == 0; });
    m_Work = nullptr;
}

void RasterBands::Work(int band, unsigned long generation) {
    unsigned long seen = generation;
    for (;;) {
        const std::function<void(int)>* work = nullptr;
        {
            std::unique_lock lock(m_Mutex);
            // Comparing generations makes a worker run each job once and ignore spurious wake-ups.
            m_Start.wait(lock, [&] { return m_Stop || m_Generation != seen; });
            if (m_Stop) return;
            seen = m_Generation;
            work = m_Work;
        }
        (*work)(band);
        {
            std::lock_guard lock(m_Mutex);
            --m_Pending;
        }
        m_Done.notify_one();
    }
}

}  // namespace Engine
