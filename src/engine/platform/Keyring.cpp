#include "engine/platform/Keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace driftline {
namespace {

constexpr char kAttribute[] = "name";

class SecretServiceKeyring final : public Keyring {
public:
    explicit SecretServiceKeyring(std::string label) : label_(std::move(label)) {}
    ~SecretServiceKeyring() override { secret_schema_unref(schema_); }

    std::optional<std::string> Read(const std::string& name) override {
        g_autoptr(GError) error = nullptr;
        gchar* found = secret_password_lookup_sync(schema_, nullptr, &error, kAttribute, name.c_str(), nullptr);
        if (error) return std::nullopt;
        std::string secret = found ? found : "";
        secret_password_free(found);
        return secret;
    }

    bool Write(const std::string& name, const std::string& secret) override {
        return secret_password_store_sync(schema_, SECRET_COLLECTION_DEFAULT, label_.c_str(), secret.c_str(), nullptr,
                                          nullptr, kAttribute, name.c_str(), nullptr);
    }

    void Erase(const std::string& name) override {
        secret_password_clear_sync(schema_, nullptr, nullptr, kAttribute, name.c_str(), nullptr);
    }

private:
    std::string label_;
    SecretSchema* schema_ = secret_schema_new("driftline.Credentials", SECRET_SCHEMA_NONE, kAttribute,
                                              SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
};

}  // namespace

std::shared_ptr<Keyring> DesktopKeyring(const std::string& label) {
    // Without a desktop session the library would start a bus of its own, and with it a keyring that forgets
    // everything when the game ends, or that stops the game with a password prompt: the sealed file is safer.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return nullptr;
    return std::make_shared<SecretServiceKeyring>(label);
}

}  // namespace driftline
