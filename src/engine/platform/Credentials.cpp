/*
 * Keeps named secrets in memory and stores the whole set as JSON after each change. Values loads
 * it on first use through ReadText, and WriteText puts it in the keyring or, failing that, in a
 * sealed file. The presence of the file with the keyring entry's name decides which of the two is
 * read.
 */
#include "engine/platform/Credentials.h"

#include <sodium.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Keyring.h"

namespace driftline {
namespace {

constexpr char kSealedFile[] = "credentials.sealed";
// Sealing keeps the secrets out of searches and stray copies; against other users, file permissions protect them.
constexpr char kKeyFile[] = "credentials.key";
// Holds the name of the keyring's entry, so a moved folder keeps its secrets and a new one inherits none.
constexpr char kKeyringFile[] = "credentials.keyring";
constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr size_t kSealBytes = kNonceBytes + crypto_secretbox_MACBYTES;

Files::Path PathOf(const char* file) {
    return Service<Device>().dataFolder / file;
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

Bytes SealingKey() {
    // sodium_init may be called repeatedly: it returns 1 when the library is already running, and
    // only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium can't start");
    std::optional<Bytes> key = Service<Files>().Read(PathOf(kKeyFile));
    // A key of the wrong length counts as missing. What was sealed with an earlier key can't be
    // opened with the new one.
    if (!key || key->size() != crypto_secretbox_KEYBYTES) {
        key = RandomBytes(crypto_secretbox_KEYBYTES);
        Service<Files>().Replace(PathOf(kKeyFile), *key);
    }
    return *key;
}

Bytes Seal(const std::string& text) {
    const Bytes key = SealingKey();
    // The layout is nonce, then authentication code and ciphertext. The random fill supplies a
    // fresh nonce for every sealing, which secretbox needs under a repeated key; the call below
    // overwrites the rest. Ten bytes of text give 24 + 16 + 10 = 50.
    Bytes sealed = RandomBytes(kSealBytes + text.size());
    crypto_secretbox_easy(&sealed[kNonceBytes], AsBytes(text).data(), text.size(), sealed.data(), key.data());
    return sealed;
}

std::string Unseal(const Bytes& sealed) {
    // The maximum keeps the unsigned subtraction from wrapping on a short file. Such a file gives
    // an empty text, which is treated as damaged before any byte is read.
    Bytes text(std::max(sealed.size(), kSealBytes) - kSealBytes);
    const bool opened = !text.empty() && crypto_secretbox_open_easy(text.data(), &sealed[kNonceBytes],
                                                                    sealed.size() - kNonceBytes, sealed.data(),
                                                                    SealingKey().data()) == 0;
    if (!opened) throw std::runtime_error("the sealed file is damaged");
    return std::string(AsText(text));
}

std::optional<std::string> KeyringEntry() {
    const std::optional<Bytes> name = Service<Files>().Read(PathOf(kKeyringFile));
    return name ? std::optional<std::string>(AsText(*name)) : std::nullopt;
}

}  // namespace

std::string Credentials::Get(const std::string& key) {
    const DataNode* value = Values().Find(key);
    const std::string* text = value ? value->As<std::string>() : nullptr;
    return text ? *text : "";
}

void Credentials::Set(const std::string& key, const std::string& value) {
    // An absent key reads as empty, so setting it to an empty string stores nothing.
    if (Get(key) == value) return;
    Values()[key] = {value};
    try {
        if (!outOfReach_) WriteText(DataNode{Values()}.ToJson());
    } catch (const std::exception& error) {
        Log::Error("The credentials can't be stored: {}", error.what());
    }
}

void Credentials::DeleteAll() {
    // Values comes first because loading is what sets outOfReach_, which the next line tests.
    Values().clear();
    if (outOfReach_) return;
    try {
        // The entry must be erased before its name's file is removed, since that file is how it is
        // found.
        if (const auto entry = KeyringEntry(); entry && keyring) keyring->Erase(*entry);
        for (const char* file : {kKeyringFile, kSealedFile, kKeyFile}) Service<Files>().Remove(PathOf(file));
    } catch (const std::system_error& error) {
        Log::Error("The credentials can't be deleted: {}", error.what());
    }
}

DataNode::Object& Credentials::Values() {
    if (values_) return *values_;
    // Filled before reading, so that a failed load leaves an empty set and isn't tried again on
    // every call.
    values_.emplace();
    try {
        const std::string text = ReadText();
        const DataNode stored = text.empty() ? DataNode() : DataNode::Parse(text, "credentials");
        if (const auto* members = stored.As<DataNode::Object>()) values_ = *members;
    } catch (const std::exception&) {
        // The reason is left out: a parser's message quotes what it read.
        Log::Warning("The stored credentials can't be read");
    }
    return *values_;
}

std::string Credentials::ReadText() {
    if (const std::optional<std::string> entry = KeyringEntry()) {
        const std::string text = keyring ? keyring->Read(*entry).value_or("") : "";
        // A named entry that yields nothing may still hold secrets, so Set and DeleteAll then
        // leave the stored data alone.
        outOfReach_ = text.empty();
        if (outOfReach_) Log::Warning("The keyring didn't give the credentials; this login won't be remembered");
        return text;
    }
    const std::optional<Bytes> sealed = Service<Files>().Read(PathOf(kSealedFile));
    return sealed ? Unseal(*sealed) : "";
}

void Credentials::WriteText(const std::string& text) {
    Files& files = Service<Files>();
    // A known entry is reused; a new one is named with 16 random bytes as 32 hex digits.
    const std::string entry = KeyringEntry().value_or(fmt::format("{:02x}", fmt::join(RandomBytes(16), "")));
    if (keyring && keyring->Write(entry, text)) {
        // The name is recorded only after the keyring has taken the text, so a new name never
        // points to an entry that wasn't written.
        files.Replace(PathOf(kKeyringFile), AsBytes(entry));
        files.Remove(PathOf(kSealedFile));
    } else {
        files.Replace(PathOf(kSealedFile), Seal(text));
        // ReadText looks for this file first and would pass over the sealed file if it stayed.
        files.Remove(PathOf(kKeyringFile));
    }
}

}  // namespace driftline
