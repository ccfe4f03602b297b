#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Platform {

struct RealtimePost {
    std::string repeatType;
    std::string title;
    std::string content;
    std::string author;
};

struct RealtimeReconnect {
    bool enabled = true;
    std::chrono::milliseconds delay{1000};
    std::chrono::milliseconds maxDelay{5000};
    int maxAttempts = 1000;
};

// The client's end of the realtime notifications. Its handlers and hooks run on the service's
// notification thread, never on the game's: they must do no more than queue work for the main thread.
class RealtimeSubscription {
public:
    using PostHandler = std::function<void(const RealtimePost&)>;
    using NoticeHandler = std::function<void(const std::string& title, const std::string& content)>;
    using AuthorizeHook = std::function<void(bool success, const std::string& reason)>;
    using DisconnectHook = std::function<void(const std::string& reason)>;

    void SetNewPostHandler(PostHandler handler);
    void SetNewNoticeHandler(NoticeHandler handler);
    void SetAuthorizeHook(AuthorizeHook hook);
    void SetDisconnectHook(DisconnectHook hook);

    // Called by the notification thread.
    void DeliverPost(const RealtimePost& post);
    void DeliverNotice(const std::string& title, const std::string& content);
    void DeliverAuthorize(bool success, const std::string& reason);
    void DeliverDisconnect(const std::string& reason);

    // After this returns no handler runs again (the client calls it before it goes away).
    void Close();

private:
    std::recursive_mutex _mutex;
    bool _closed = false;
    PostHandler _post;
    NoticeHandler _notice;
    AuthorizeHook _authorize;
    DisconnectHook _disconnect;
};

}  // namespace Platform
