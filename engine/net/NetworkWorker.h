// The engine's network worker: one thread that runs posted work and waits on
// sockets (epoll). UDP sends, receives and name look-ups run here, and so do
// their completions: a caller that needs a result on the main thread hands
// it over itself. Started on first use, stopped and joined at exit.
#pragma once

#include <functional>
#include <thread>

namespace Engine {

class NetworkWorker {
public:
    /// The worker, started on first use.
    static NetworkWorker& Instance();

    /// Runs the work on the worker thread, after the work posted before it.
    void Post(std::function<void()> work);
    /// Calls `onReady` once on the worker when the descriptor becomes
    /// readable (or fails); watching again replaces the earlier callback.
    void WatchReadable(int fd, std::function<void()> onReady);
    /// Stops watching the descriptor; a callback not yet run is dropped.
    /// Call it on the worker thread, before the descriptor is closed.
    void Unwatch(int fd);

    bool IsWorkerThread() const { return std::this_thread::get_id() == m_Thread.get_id(); }
    std::thread::id threadId() const { return m_Thread.get_id(); }

    ~NetworkWorker();
    NetworkWorker(const NetworkWorker&) = delete;
    NetworkWorker& operator=(const NetworkWorker&) = delete;

private:
    NetworkWorker();
    void Run();
    struct Impl;
    Impl* m_Impl;
    std::thread m_Thread;
};

}  // namespace Engine
