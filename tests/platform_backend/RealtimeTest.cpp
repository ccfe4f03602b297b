/*
 * Checks the realtime channel, whose hooks are called on a thread of the service and not on the
 * game's. The hooks post actions to a QueueProbe, the test waits until enough have arrived, and
 * then runs them on its own thread with RunOne or just counts them. Hooks are set before
 * ConnectRealtime, and content is added only after the first action, the authorisation, has come
 * in.
 */
#include "BackendTestFixture.h"

#include "platform/backend/MainThreadQueue.h"

#include <condition_variable>
#include <thread>

namespace BackendTest {

namespace {

// Waits (briefly, on a condition) until the notification thread queued `count` actions.
class QueueProbe {
public:
    void Post(std::function<void()> action) {
        // The action enters the queue before its thread is recorded. When WaitFor sees a count of
        // three, three actions are therefore already in the queue.
        queue.Post(std::move(action));
        {
            std::lock_guard lock(mutex);
            threads.push_back(std::this_thread::get_id());
        }
        arrived.notify_all();
    }
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        // The count is a total since the probe was made and does not go down when actions are run.
        // After one authorisation, waiting for two more events means waiting for 3. If they do not
        // come within five seconds, the result is false.
        return arrived.wait_for(lock, 5s, [&] { return threads.size() >= count; });
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex);
        return threads;
    }

    Platform::MainThreadQueue queue;

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::thread::id> threads;
};

}  // namespace

// Probes outlive the clients: the fixture's tear-down closes every subscription first.
class RealtimeTest : public BackendFixture {
protected:
    QueueProbe& NewProbe() {
        // Each probe is held by pointer, so references handed out earlier stay valid when the
        // vector grows.
        probes.push_back(std::make_unique<QueueProbe>());
        return *probes.back();
    }
    std::vector<std::unique_ptr<QueueProbe>> probes;
};

TEST_F(RealtimeTest, NewPostsAndNoticesAreQueuedFromTheServiceThread) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client, "Listener");
    QueueProbe& probe = NewProbe();
    std::vector<std::string> handled;
    client.Realtime().SetAuthorizeHook([&](bool success, const std::string& reason) {
        // The reason is copied into the action, because the action runs later, when the hook's
        // arguments may be gone.
        probe.Post([&, success, reason] { handled.push_back(success ? "authorised" : "refused " + reason); });
    });
    client.Realtime().SetNewPostHandler([&](const Platform::RealtimePost& post) {
        probe.Post([&, title = post.title] { handled.push_back("post " + title); });
    });
    client.Realtime().SetNewNoticeHandler([&](const std::string& title, const std::string& content) {
        probe.Post([&, title, content] { handled.push_back("notice " + title + " " + content); });
    });
    client.ConnectRealtime({});
    ASSERT_TRUE(probe.WaitFor(1));

    ASSERT_TRUE(admin->AddPost(0, "title_1", "content_1", {{"Diamond", 100}}, 24h).ok);
    ASSERT_TRUE(admin->AddNotice("URGENT_POST", "mail_code_7").ok);
    ASSERT_TRUE(probe.WaitFor(3));
    // Only actions taken from the queue touch this vector, and they run on the test's thread, so
    // it needs no lock.
    EXPECT_TRUE(handled.empty()) << "nothing runs on the game's thread until it takes from the queue";
    for (auto id : probe.Threads()) {
        EXPECT_NE(id, std::this_thread::get_id());
    }
    EXPECT_EQ(probe.queue.Size(), 3u);
    // RunOne returns false once the queue is empty, which ends the loop.
    while (probe.queue.RunOne()) {
    }
    EXPECT_EQ(handled, (std::vector<std::string>{"authorised", "post title_1", "notice URGENT_POST mail_code_7"}));
}

TEST_F(RealtimeTest, PostsForOneAccountReachOnlyThatAccount) {
    BackendClient& first = NewClient("first");
    BackendClient& second = NewClient("second");
    SignInGuest(first, "First");
    SignInGuest(second, "Second");
    QueueProbe& firstProbe = NewProbe();
    QueueProbe& secondProbe = NewProbe();
    for (auto [client, queue] : {std::pair{&first, &firstProbe}, std::pair{&second, &secondProbe}}) {
        // Before C++20 a lambda cannot capture a structured binding, so the pointer is copied into
        // an ordinary variable first.
        QueueProbe* probe = queue;
        // The actions are empty because this test only counts them. They must not be run: calling
        // an empty std::function throws.
        client->Realtime().SetAuthorizeHook([probe](bool, const std::string&) { probe->Post({}); });
        client->Realtime().SetNewPostHandler([probe](const Platform::RealtimePost&) { probe->Post({}); });
        client->ConnectRealtime({});
    }
    ASSERT_TRUE(firstProbe.WaitFor(1));
    ASSERT_TRUE(secondProbe.WaitFor(1));
    // The addressed post is added before the one for everyone. The second account expects three
    // actions, its authorisation and both posts, while the first expects two.
    ASSERT_TRUE(admin->AddPost(2, "Rank_1 (1)", "", {{"Diamond", 5}}, 24h, std::string_view("Second")).ok);
    ASSERT_TRUE(admin->AddPost(0, "everyone", "", {{"Gold", 5}}, 24h).ok);
    ASSERT_TRUE(secondProbe.WaitFor(3));
    ASSERT_TRUE(firstProbe.WaitFor(2));
    EXPECT_EQ(firstProbe.queue.Size(), 2u) << "the first account got only the post for everyone";
}

TEST_F(RealtimeTest, AnEndedSessionIsDisconnectedInsteadOfNotified) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client, "Moved");
    QueueProbe& probe = NewProbe();
    std::vector<std::string> seen;
    client.Realtime().SetAuthorizeHook([&](bool, const std::string&) { probe.Post([&] { seen.push_back("authorised"); }); });
    client.Realtime().SetNewPostHandler([&](const Platform::RealtimePost&) { probe.Post([&] { seen.push_back("post"); }); });
    client.Realtime().SetDisconnectHook([&](const std::string&) { probe.Post([&] { seen.push_back("disconnected"); }); });
    client.ConnectRealtime({});
    ASSERT_TRUE(probe.WaitFor(1));
    // The session ends before the post is added, so the post must no longer reach this client.
    ASSERT_TRUE(admin->SignInOnOtherDevice("Moved").ok);
    ASSERT_TRUE(admin->AddPost(0, "after", "", {{"Gold", 1}}, 24h).ok);
    // Two actions are expected in all: the authorisation from before and the disconnection that
    // takes the place of the post.
    ASSERT_TRUE(probe.WaitFor(2));
    while (probe.queue.RunOne()) {
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"authorised", "disconnected"}));
}

TEST_F(RealtimeTest, ConnectWithoutSessionIsRefusedAndRetried) {
    // Nobody signs in on this client, so each attempt to connect has to be refused.
    BackendClient& client = NewClient("phone");
    QueueProbe& probe = NewProbe();
    std::vector<bool> results;
    client.Realtime().SetAuthorizeHook([&](bool success, const std::string&) {
        probe.Post([&results, success] { results.push_back(success); });
    });
    Platform::RealtimeReconnect reconnect;
    // Delays of one or two milliseconds keep the test short, and the limit of two attempts
    // explains the two results below: the hook reports each refusal, not just the last.
    reconnect.delay = 1ms;
    reconnect.maxDelay = 2ms;
    reconnect.maxAttempts = 2;
    client.ConnectRealtime(reconnect);
    ASSERT_TRUE(probe.WaitFor(2));
    while (probe.queue.RunOne()) {
    }
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

}  // namespace BackendTest
