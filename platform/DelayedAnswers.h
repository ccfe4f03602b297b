#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform {

// Answers of a stand-in service waiting to be delivered. Nothing is answered
// inside the call that asked: answers come out of Update, on the thread that
// pumps it (the main thread), once their delay in real seconds has passed, in
// the order of their due times and, at equal times, of their requests.
class DelayedAnswers {
public:
    void Add(double delaySeconds, std::function<void()> answer);
    void Update(double elapsedRealSeconds);

private:
    struct Pending {
        double dueAt;
        std::uint64_t order;
        std::function<void()> answer;
    };

    double now_ = 0.0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace Platform
