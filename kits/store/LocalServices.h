#pragma once

#include "kits/store/StoreServices.h"

namespace kits {

/// A desktop has no store dialog: this opens the game's store page, and fails when none is set.
class StorePageReview : public StoreReview {
public:
    std::string storePage;

    Routine requestTicket(std::string* ticket) override;
    Routine launch(std::string ticket, bool* succeeded) override;
};

/// Delivers, once, the lines of "inbox.txt" in the user's folder.
class LocalInbox : public PushMessages {
public:
    void listen() override;
};

/// Keeps "report.txt" in the user's folder up to date with what a report of a problem should say of the device.
class LocalReports : public UserReports {
public:
    bool isConfigured() const override { return configured_; }
    void configure() override;

private:
    bool configured_ = false;
};

}  // namespace kits
