#pragma once

#include <string>

namespace Platform {

// How a request to the publisher service or the log server ended.
enum class PublisherOutcome {
    Success,     // a 2xx answer; the body is in `body`
    Connection,  // no connection, or it broke before a whole answer arrived
    TimedOut,    // the time limit passed first
    HttpStatus,  // the service answered with another status (`status`)
    TooLarge,    // the body passed the size limit and was cut off
    Refused,     // not sent: the address is no acceptable address
};

struct PublisherAnswer {
    PublisherOutcome outcome = PublisherOutcome::Connection;
    int status = 0;      // the HTTP status when an answer arrived, else 0
    std::string body;    // the whole body of a success
    std::string detail;  // what went wrong, for the log

    bool ok() const { return outcome == PublisherOutcome::Success; }
};

}  // namespace Platform
