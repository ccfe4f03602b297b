/*
 * Keeps the client's handlers and calls them with _mutex held, so setting, delivering and closing
 * on different threads wait for each other. A slow handler therefore holds up the notification
 * thread and any caller of the setters or Close.
 */
#include "platform/backend/RealtimeSubscription.h"

namespace Platform {

void RealtimeSubscription::SetNewPostHandler(PostHandler handler) {
    std::lock_guard lock(_mutex);
    _post = std::move(handler);
}

void RealtimeSubscription::SetNewNoticeHandler(NoticeHandler handler) {
    std::lock_guard lock(_mutex);
    _notice = std::move(handler);
}

void RealtimeSubscription::SetAuthorizeHook(AuthorizeHook hook) {
    std::lock_guard lock(_mutex);
    _authorize = std::move(hook);
}

void RealtimeSubscription::SetDisconnectHook(DisconnectHook hook) {
    std::lock_guard lock(_mutex);
    _disconnect = std::move(hook);
}

void RealtimeSubscription::DeliverPost(const RealtimePost& post) {
    std::lock_guard lock(_mutex);
    // A post that arrives with no handler set is dropped, not kept for a later one.
    if (!_closed && _post) {
        _post(post);
    }
}

void RealtimeSubscription::DeliverNotice(const std::string& title, const std::string& content) {
    std::lock_guard lock(_mutex);
    if (!_closed && _notice) {
        _notice(title, content);
    }
}

void RealtimeSubscription::DeliverAuthorize(bool success, const std::string& reason) {
    std::lock_guard lock(_mutex);
    if (!_closed && _authorize) {
        _authorize(success, reason);
    }
}

void RealtimeSubscription::DeliverDisconnect(const std::string& reason) {
    std::lock_guard lock(_mutex);
    if (!_closed && _disconnect) {
        _disconnect(reason);
    }
}

// Waits for a handler still running on another thread, because deliveries hold the same mutex.
// Closing is final: a handler set afterwards is stored but not called. Clearing the functions also
// releases whatever they captured.
void RealtimeSubscription::Close() {
    std::lock_guard lock(_mutex);
    _closed = true;
    _post = nullptr;
    _notice = nullptr;
    _authorize = nullptr;
    _disconnect = nullptr;
}

}  // namespace Platform
