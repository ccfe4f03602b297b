#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

// An HTTP server on 127.0.0.1 at a free port for one test, stopped when the test ends. Handlers
// that must keep a request open (time-out cases) wait in Hold(), which the destructor releases.
class LoopbackServer {
public:
    LoopbackServer() {
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the accept loop runs would be missed and leave the loop waiting for ever.
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _release.notify_all();
        _server.stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return _server; }
    int port() const { return _port; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    // Waits until the test ends, or `limit` at most; false once released.
    bool Hold(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        std::unique_lock lock(_mutex);
        return !_release.wait_for(lock, limit, [this] { return _released; });
    }

    // Every request seen, as "METHOD target" and its body.
    void Record(const httplib::Request& request) {
        std::lock_guard lock(_mutex);
        _targets.push_back(request.method + " " + request.target);
        _bodies.push_back(request.body);
    }
    std::vector<std::string> Targets() const {
        std::lock_guard lock(_mutex);
        return _targets;
    }
    std::vector<std::string> Bodies() const {
        std::lock_guard lock(_mutex);
        return _bodies;
    }

private:
    httplib::Server _server;
    int _port = -1;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _release;
    bool _released = false;
    std::vector<std::string> _targets;
    std::vector<std::string> _bodies;
};
