/*
 * Configures the referenced user-report client on first run, and leaves one that is already
 * configured as it is.
 */
#include "core/Game.h"
#include "kits/store/StoreServices.h"

/// Sets the user-report client up, once.
class UserReportingConfigureOnly : public Component {
public:
    Ref<UserReports> client;

private:
    void onFirstRun() override {
        if (!client->isConfigured()) client->configure();
    }
};

REGISTER(UserReportingConfigureOnly) {
    FIELDS(client);
}
