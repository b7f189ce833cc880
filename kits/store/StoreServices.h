#pragma once

#include "engine/Engine.h"

namespace kits {
using namespace engine;

/// The store's own dialog for writing a review.
class StoreReview : public Component {
public:
    /// Each ends some frames later. A ticket is empty, and `succeeded` false, after an error.
    virtual Routine requestTicket(std::string* ticket) = 0;
    virtual Routine launch(std::string ticket, bool* succeeded) = 0;
};

class PushMessages : public Component {
public:
    Event<std::string> tokenReceived;
    Event<std::string> messageReceived;

    virtual void listen() = 0;
};

/// Lets a player send a report of a problem.
class UserReports : public Component {
public:
    virtual bool isConfigured() const = 0;
    virtual void configure() = 0;
};

}  // namespace kits
