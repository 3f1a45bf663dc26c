/*
 * Runs one thread that sleeps in epoll_wait until a watched descriptor is ready or the eventfd is
 * written. Post queues work under the mutex and writes the eventfd to end the sleep; the thread
 * then runs the callbacks of ready descriptors first and the queued work after them. The watches
 * have no lock, so WatchReadable and Unwatch belong on the worker thread, for example inside
 * posted work. Everything runs one item at a time, so a slow one delays the rest.
 */
#include "engine/net/NetworkWorker.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/net/UdpSocket.h"

namespace Engine {

struct NetworkWorker::Impl {
    int epoll = -1;
    int wake = -1;
    std::mutex mutex;
    std::deque<std::function<void()>> work;
    bool stopping = false;
    /// Only touched on the worker thread.
    std::unordered_map<int, std::function<void()>> watches;
};

namespace {

/// Work that throws is logged; the worker goes on.
void RunNetworkWork(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

}  // namespace

NetworkWorker& NetworkWorker::Instance() {
    static NetworkWorker s_Worker;
    return s_Worker;
}

NetworkWorker::NetworkWorker() : m_Impl(new Impl) {
    m_Impl->epoll = epoll_create1(EPOLL_CLOEXEC);
    m_Impl->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_Impl->epoll < 0 || m_Impl->wake < 0) {
        Debug::LogError("NetworkWorker: cannot create its event queue; network work will not run.");
        return;
    }
    epoll_event event{};
    // Not one-shot, unlike the watched sockets: the wake-up has to stay armed for every later
    // Post.
    event.events = EPOLLIN;
    event.data.fd = m_Impl->wake;
    epoll_ctl(m_Impl->epoll, EPOLL_CTL_ADD, m_Impl->wake, &event);
    m_Thread = std::thread([this] { Run(); });
    // Made on the first thread that does network work (never the worker
    // itself), so the hook is registered from outside the worker.
    Application::AddResetHook("Engine.UdpSocket", [] { UdpSocket::CloseAll(); });
}

NetworkWorker::~NetworkWorker() {
    {
        std::lock_guard lock(m_Impl->mutex);
        // Set before the wake-up, so the worker sees it in the round that the write below starts.
        // Work queued earlier still runs in that round; Post drops anything later.
        m_Impl->stopping = true;
    }
    if (m_Impl->wake >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto written = write(m_Impl->wake, &one, sizeof one);
    }
    // Run uses the descriptors and m_Impl until it returns, so the join comes before they are
    // released.
    if (m_Thread.joinable()) m_Thread.join();
    if (m_Impl->wake >= 0) close(m_Impl->wake);
    if (m_Impl->epoll >= 0) close(m_Impl->epoll);
    delete m_Impl;
}

void NetworkWorker::Post(std::function<void()> work) {
    {
        std::lock_guard lock(m_Impl->mutex);
        if (m_Impl->stopping) return;
        m_Impl->work.push_back(std::move(work));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = write(m_Impl->wake, &one, sizeof one);
}

void NetworkWorker::WatchReadable(int fd, std::function<void()> onReady) {
    epoll_event event{};
    event.events = EPOLLIN | EPOLLONESHOT;
    event.data.fd = fd;
    const bool known = m_Impl->watches.count(fd) != 0;
    m_Impl->watches[fd] = std::move(onReady);
    // An entry can outlive its registration: closing a descriptor without Unwatch takes it out of
    // epoll but leaves its number in the map. When a new socket gets that number, MOD fails and
    // ADD registers it.
    if (epoll_ctl(m_Impl->epoll, known ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event) != 0 && known)
        epoll_ctl(m_Impl->epoll, EPOLL_CTL_ADD, fd, &event);
}

void NetworkWorker::Unwatch(int fd) {
    if (m_Impl->watches.erase(fd) == 0) return;
    epoll_ctl(m_Impl->epoll, EPOLL_CTL_DEL, fd, nullptr);
}

void NetworkWorker::Run() {
    epoll_event events[32];
    for (;;) {
        const int count = epoll_wait(m_Impl->epoll, events, 32, -1);
        if (count < 0 && errno != EINTR) {
            Debug::LogError("NetworkWorker: waiting for sockets failed; the worker stops.");
            return;
        }
        for (int i = 0; i < count; ++i) {
            const int fd = events[i].data.fd;
            if (fd == m_Impl->wake) {
                std::uint64_t value = 0;
                // One read resets the counter to 0 however many posts were written; without it
                // epoll_wait would keep returning at once.
                [[maybe_unused]] auto drained = read(m_Impl->wake, &value, sizeof value);
                continue;
            }
            auto found = m_Impl->watches.find(fd);
            // An earlier callback of this batch may have unwatched the descriptor.
            if (found == m_Impl->watches.end()) continue;
            // One-shot: the callback may watch the descriptor again.
            auto callback = std::move(found->second);
            // The emptied entry stays in the map, so watching again takes the MOD path and re-arms
            // the registration.
            found->second = nullptr;
            if (callback) RunNetworkWork(callback);
        }
        std::deque<std::function<void()>> work;
        bool stopping = false;
        {
            std::lock_guard lock(m_Impl->mutex);
            // Taking the whole queue lets the work run without the lock, so it can call Post
            // itself; what it posts runs in the next round.
            work.swap(m_Impl->work);
            stopping = m_Impl->stopping;
        }
        for (auto& item : work) RunNetworkWork(item);
        if (stopping) return;
    }
}

}  // namespace Engine
