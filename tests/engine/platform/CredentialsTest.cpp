/*
 * Checks that credentials last across restarts, both sealed in files and held in a keyring.
 * Restart leaves the service without the test's keyring, so a test that needs it has to attach it
 * again.
 */
#include "engine/platform/Credentials.h"

#include "engine/platform/Files.h"
#include "engine/platform/Keyring.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

// Keeps secrets in memory, beyond the life of the service. Reading an unknown name returns an
// empty string and adds an empty entry for it.
struct MemoryKeyring : Keyring {
    std::optional<std::string> Read(const std::string& name) override { return secrets[name]; }
    bool Write(const std::string& name, const std::string& secret) override { return secrets[name] = secret, true; }
    void Erase(const std::string& name) override { secrets.erase(name); }

    std::map<std::string, std::string> secrets;
};

using CredentialsTest = EngineTest;

TEST_F(CredentialsTest, WithoutAKeyringTheyAreSealedInPrivateFiles) {
    Service<Credentials>().Set("Password", "barrel-9");
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "data")) {
        EXPECT_EQ(AsText(*Service<Files>().Read(file)).find("barrel-9"), std::string::npos);
        EXPECT_EQ(file.status().permissions() & std::filesystem::perms::others_read, std::filesystem::perms::none);
    }
    Restart();
    EXPECT_EQ(Service<Credentials>().Get("Password"), "barrel-9");

    // A damaged file must read as no password rather than fail the start.
    Service<Files>().Write(folder.Path() / "data/credentials.sealed", AsBytes("torn"));
    Restart();
    EXPECT_EQ(Service<Credentials>().Get("Password"), "");
}

TEST_F(CredentialsTest, AStartWithoutTheKeyringLosesNothing) {
    const auto keyring = std::make_shared<MemoryKeyring>();
    Service<Credentials>().keyring = keyring;
    Service<Credentials>().Set("Id", "first");
    Restart();
    // This deletion and the new value happen without the keyring, so they must not touch "first",
    // which returns once the keyring does.
    Service<Credentials>().DeleteAll();
    Service<Credentials>().Set("Id", "second");
    Restart();
    Service<Credentials>().keyring = keyring;
    EXPECT_EQ(Service<Credentials>().Get("Id"), "first");

    Service<Credentials>().DeleteAll();
    EXPECT_TRUE(keyring->secrets.empty());
}

}  // namespace
}  // namespace driftline
