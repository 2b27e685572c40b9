/*
 * Signs the player in, registers new players and changes account details. Login picks a way by the
 * stored credentials: email and password, then id and secret, then a new anonymous player. The
 * email, user name and id logins lead on to UpdatePlayerDetails, which fetches the details and
 * then the prices, whose last page completes the login. The credential fields are shared by these
 * paths, so the requests carry copies and the fields are written back when an answer arrives.
 * Failures are reported through NetworkError, and those that leave the player without a login may
 * also schedule a retry.
 */
#include <numeric>

#include "backend/protocol/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Preferences.h"
#include "framework/save/SaveSystem.h"
#include "services/network/DeviceIdentifier.h"
#include "services/network/NetworkManager_ChilliConnect.h"

namespace driftline {
namespace {

using backend::LowerCase;
using enum NetworkState;

// The id, the secret and the password are kept in Credentials, the other values in Preferences.
// Changing one of these strings makes the value already stored on a device unreachable.
constexpr char kIdKey[] = "ChilliID";
constexpr char kSecretKey[] = "ChilliSecret";
constexpr char kPasswordKey[] = "Password";
constexpr char kEmailKey[] = "Email";
constexpr char kUsernameKey[] = "Username";
constexpr char kDisplayNameKey[] = "DisplayName";
constexpr char kFacebookLinkKey[] = "FacebookLink";
constexpr char kDevicePlatform[] = "ANDROID";

// The same id and length give the same name, since the sum of the characters is the seed. For
// "abc" and a length of 2 the seed is 97 + 98 = 195; a length of 3 makes it 294 and so draws anew.
std::string ConvertIdToDisplayName(std::string_view id, size_t maxElems) {
    id = id.substr(0, maxElems);
    const double draw = RandomStream(std::accumulate(id.begin(), id.end(), 0)).Range(0.1f, 1.0f);
    // A draw of 0.5 gives "Surfer-2147483648". A draw of 1.0 would give 4294967296, one more than
    // 32 bits hold, so the result is capped before the cast.
    return fmt::format("Surfer-{}", static_cast<uint32_t>(std::min<double>(draw * 0x1p32, UINT32_MAX)));
}

std::string Hyphenated(std::string name) {
    std::ranges::replace(name, ' ', '-');
    return name;
}

void StoreIfGiven(const char* key, const std::string& value, std::string& field) {
    // An empty value means that the service gave none, so neither the field nor the stored value
    // is wiped.
    if (value.empty()) return;
    field = value;
    if (Preferences::GetString(key) != value) Preferences::SetString(key, value);
}

}  // namespace

void NetworkManager_ChilliConnect::ReadStoredCredentials() {
    chilliID_ = Service<Credentials>().Get(kIdKey);
    chillidSecret_ = Service<Credentials>().Get(kSecretKey);
    // With the override on, the email, password and user name already in the fields are used. The
    // id and secret come from storage either way.
    if (overrideCredentials) return;
    email = LowerCase(Preferences::GetString(kEmailKey));
    password = Service<Credentials>().Get(kPasswordKey);
    username = Preferences::GetString(kUsernameKey);
}

void NetworkManager_ChilliConnect::Login() {
    // The exchange clears the flag, so just one login is made to fail and the next goes through.
    if (std::exchange(failFirstLogin, false)) return NetworkError(NetworkContext::Login, LoginError_BadCredentials, "Bad Credentials");
    if (fbLoginEnabled && Preferences::GetInt(kFacebookLinkKey) == 1) return LoginFacebook();
    LoginFromStoredCredentials();
}

void NetworkManager_ChilliConnect::LoginFacebook() {
    // No Facebook login exists, and going the Facebook way again would never end.
    Log::Info("No Facebook login: signing in with the stored credentials");
    LoginFromStoredCredentials();
}

void NetworkManager_ChilliConnect::LoginFromStoredCredentials() {
    ReadStoredCredentials();
    // A pair counts only when both halves are there: an email without a password falls through to
    // the id, and an id without a secret falls through to a new player. The email comes first when
    // both pairs are complete.
    if (!email.empty() && !password.empty()) return LoginWithEmail();
    if (!chilliID_.empty() && !chillidSecret_.empty()) return LoginUsingChilliID();
    Log::Info("NO VALID DATA FOR LOGIN after load data - Creating new user");
    RegisterAnonymous();
}

void NetworkManager_ChilliConnect::StartNewGame() {
    // Stored credentials are the only way back to the cloud copy of a save that is lost.
    const bool hasAccount = !Service<Credentials>().Get(kIdKey).empty();
    // mustDownload_ makes LoginDone pass over the local save, and awaitsCloudCopy keeps coins
    // queued in the old game from being carried into the loaded one.
    SaveSystem::Instance()->awaitsCloudCopy = mustDownload_ = hasAccount;
    if (hasAccount) return Login();
    // Reached only without a stored id, when there is no account whose cloud copy could be
    // fetched.
    SaveSystem::DeleteSave(true);
    RegisterAnonymous();
}

void NetworkManager_ChilliConnect::RegisterAnonymous() {
    const auto onCreated = [this](const backend::NewPlayer& player) {
        // The secret is stored before the id because StartNewGame takes a stored id as proof of an
        // account. If storing stops halfway, no id is left without its secret.
        Service<Credentials>().Set(kSecretKey, chillidSecret_ = player.chilliConnectSecret);
        Service<Credentials>().Set(kIdKey, chilliID_ = player.chilliConnectId);
        Log::Info("CREATED NEW PLAYER - ANONYMOUS");
        LoginUsingChilliID();
        ThrowRegistrationEvent(UINetworkEvent::AnonymousRegister);
    };
    chilliSDK_->Send(backend::CreatePlayer{}, onCreated, [this](const Error& error) {
        const bool taken = error.code == ErrorCode::EmailTaken;
        // Until a player is made the menus stay covered, or play offline: either way it is tried again.
        if (taken) {
            ThrowRegistrationEvent(UINetworkEvent::EmailAlreadyExists);
        } else {
            RetryLoginLater();
        }
        if (error.code == ErrorCode::NoConnection) {
            // A first launch with no way to the service plays offline, as the id login does.
            ThrowRegistrationEvent(UINetworkEvent::NetworkError);
            return NetworkError(NetworkContext::Register, NoNetwork, error.description);
        }
        NetworkError(NetworkContext::Register, taken ? Register_EmailExists : Register_Unknown, error.description);
    });
}

void NetworkManager_ChilliConnect::LoginUsingChilliID() {
    const auto onLogin = [this](const backend::Session&) {
        Log::Info("anonymous LOGIN sucess!");
        // Seeds the name with the first three characters of the id. The login goes on without
        // waiting for the answer to this request.
        if (displayName.empty()) SetPlayerDetails({.displayName = ConvertIdToDisplayName(chilliID_, 3)});
        UpdatePlayerDetails();
        // Raised when the service accepts the id. Details, prices and the save are still to be
        // fetched, and isLogged_ is set only at the end of that chain.
        ThrowRegistrationEvent(UINetworkEvent::LoginOk);
    };
    chilliSDK_->Send(backend::LogInWithId{chilliID_, chillidSecret_}, onLogin, [this](const Error& error) { IdLoginFailed(error); });
}

// Shared by the id and device logins. A refused request and a missing connection each raise their
// own event and are not retried here; any other error schedules a new attempt and keeps the
// general state.
void NetworkManager_ChilliConnect::IdLoginFailed(const Error& error) {
    NetworkState state = Register_Unknown;
    if (error.code == ErrorCode::InvalidRequest) {
        ThrowRegistrationEvent(UINetworkEvent::BadCredentials);
        state = LoginError_BadCredentials;
    } else if (error.code == ErrorCode::NoConnection) {
        ThrowRegistrationEvent(UINetworkEvent::NetworkError);
        state = NoNetwork;
    } else {
        // The service failed rather than refused: the menus stay covered until a login completes.
        RetryLoginLater();
    }
    NetworkError(NetworkContext::Register, state, error.description);
}

void NetworkManager_ChilliConnect::RegisterViaDeviceID() {
    const auto onLogin = [this](const backend::Session& session) {
        Service<Credentials>().Set(kIdKey, chilliID_ = session.chilliConnectId);
        Log::Info("register anonymous sucess!");
        ThrowRegistrationEvent(UINetworkEvent::RegisterOk);
    };
    const backend::LogInWithDeviceId request{DeviceIdentifier(), kDevicePlatform, true};
    chilliSDK_->Send(request, onLogin, [this](const Error& error) { IdLoginFailed(error); });
}

// Sets a name made from the first nElems characters of the id and tries a longer part when the
// name is taken. With an id of 8 characters and a start of 3, the tries use 3, 5, 7 and then 9,
// which covers the whole id; a further refusal is reported as an error.
void NetworkManager_ChilliConnect::SetPlayerUsername(const std::string& id, const std::string& secret, int nElems) {
    // A negative count is raised to 0 here, since the cast would otherwise turn it into a huge
    // length.
    const std::string name = ConvertIdToDisplayName(id, static_cast<size_t>(std::max(nElems, 0)));
    const auto onNamed = [this, id](const backend::PlayerDetails& details) {
        chilliID_ = id;
        displayName = details.displayName;
        Service<Credentials>().Set(kIdKey, id);
        Preferences::SetString(kDisplayNameKey, displayName);
        // Comes last, after the id and name are stored, and goes straight to loading the save
        // without fetching details or prices.
        LoginDone();
    };
    const auto onRefused = [this, id, secret, nElems](const Error& error) {
        // Once the whole id feeds the seed, the name can't change any more.
        const bool nameCanChange = static_cast<size_t>(nElems) < id.size();
        if (error.code == ErrorCode::UserNameTaken && nameCanChange) return SetPlayerUsername(id, secret, nElems + 2);
        NetworkError(NetworkContext::Login, LoginError_Unknown, error.description, false);
    };
    chilliSDK_->Send(backend::SetPlayerDetails{{.userName = name, .displayName = name}}, onNamed, onRefused);
}

void NetworkManager_ChilliConnect::LoginEmail(const std::string& typedEmail, const std::string& typedPassword) {
    username = typedEmail;
    email = LowerCase(typedEmail);
    password = typedPassword;
    LoginWithEmail();
}

void NetworkManager_ChilliConnect::LoginWithEmail() {
    const backend::LogInWithEmail request{LowerCase(email), password};
    const auto onLogin = [this, request](const backend::Session& session) {
        // Another login may have changed the fields meanwhile.
        email = request.email;
        password = request.password;
        OnEmailLogin(session);
    };
    chilliSDK_->Send(request, onLogin, [this](const Error& error) { OnEmailLoginFailed(error); });
}

void NetworkManager_ChilliConnect::OnEmailLogin(const backend::Session& session) {
    displayName = email;
    // An email login asks for the cloud copy even when the account is the one already stored.
    // OnCredentialLogin decides separately whether the local save is deleted.
    mustDownload_ = true;
    OnCredentialLogin(session);
    Preferences::SetString(kEmailKey, email);
    UpdateCustomPlayerData();
    UpdatePlayerDetails();
}

void NetworkManager_ChilliConnect::OnCredentialLogin(const backend::Session& session) {
    chilliID_ = session.chilliConnectId;
    // The account's own save stays until a cloud copy has arrived to replace it; another account's goes.
    if (Service<Credentials>().Get(kIdKey) != chilliID_) {
        mustDownload_ = true;
        SaveSystem::DeleteSave(true);
        SaveSystem::Instance()->awaitsCloudCopy = true;
    }
    Service<Credentials>().Set(kPasswordKey, password);
    // Must follow the comparison above: stored any earlier, the new id would equal itself and
    // another account's save would be kept.
    Service<Credentials>().Set(kIdKey, chilliID_);
}

void NetworkManager_ChilliConnect::LoginUsernamePassword() {
    const backend::LogInWithUserName request{username, password};
    const auto onLogin = [this, request](const backend::Session& session) {
        username = request.userName;
        password = request.password;
        // Sets mustDownload_ only if the account has changed, so signing in again to the same
        // account can go on with the local save.
        OnCredentialLogin(session);
        UpdatePlayerDetails();
    };
    chilliSDK_->Send(request, onLogin, [this](const Error& error) {
        const bool rejected = error.code == ErrorCode::InvalidCredentials;
        NetworkError(NetworkContext::Login, rejected ? LoginError_BadCredentials : LoginError_Unknown, error.description);
    });
}

void NetworkManager_ChilliConnect::RegisterEmail() {
    backend::CreatePlayer request;
    request.userName = username;
    request.password = password;
    request.email = LowerCase(email);
    request.displayName = displayName;
    const auto onCreated = [this](const backend::NewPlayer& player) {
        // Stored before the login that follows, so OnCredentialLogin finds a matching id and keeps
        // the local save of the player who has just registered.
        Service<Credentials>().Set(kIdKey, chilliID_ = player.chilliConnectId);
        LoginWithEmail();
        ThrowRegistrationEvent(UINetworkEvent::RegisterOk);
    };
    chilliSDK_->Send(request, onCreated, [this](const Error& error) {
        const bool taken = error.code == ErrorCode::EmailTaken;
        if (taken) ThrowRegistrationEvent(UINetworkEvent::EmailAlreadyExists);
        NetworkError(NetworkContext::Register, taken ? Register_EmailExists : Register_Unknown, error.description);
    });
}

void NetworkManager_ChilliConnect::OnEmailLoginFailed(const Error& error) {
    // Drops the refused credentials so that they are not used again, unless they were set by the
    // override.
    if (!overrideCredentials) username = email = password = "";
    NetworkState state = error.code == ErrorCode::InvalidCredentials ? LoginError_BadCredentials : LoginError_Unknown;
    // An outage says nothing about the credentials. The stored email, user name and display name
    // are brought back, the look is rebuilt, and the player goes on offline with the state
    // NoNetwork instead of a login error.
    if (error.code == ErrorCode::TemporaryServiceError || error.code == ErrorCode::NoConnection) {
        isLogged_ = false;
        ReadStoredCredentials();
        // ReadStoredCredentials has just filled the password again. A later login from storage
        // reads it anew, so clearing the field loses nothing.
        if (!overrideCredentials) password.clear();
        displayName = Preferences::GetString(kDisplayNameKey);
        RebuildLook(false);
        onOfflineFallback.Raise();
        state = NoNetwork;
    }
    // Registering now would send the credentials just emptied.
    NetworkError(NetworkContext::Login, state, error.description, false);
}

void NetworkManager_ChilliConnect::StoreDetails(const backend::PlayerDetails& details) {
    StoreIfGiven(kEmailKey, LowerCase(details.email), email);
    StoreIfGiven(kUsernameKey, details.userName, username);
    StoreIfGiven(kDisplayNameKey, details.displayName, displayName);
}

void NetworkManager_ChilliConnect::UpdatePlayerDetails() {
    const auto onDetails = [this](const backend::PlayerDetails& details) {
        StoreDetails(details);
        // Second link of the chain: the details are stored before the prices are fetched, so the
        // name and email are current when the save is loaded.
        UpdatePurchases(1, 0);
    };
    chilliSDK_->Send(backend::GetPlayerDetails{}, onDetails, [this](const Error& error) {
        BreakLogin(NetworkContext::PlayerData, LoginError_Unknown, error.description);
    });
}

// Handles failures between an accepted login and the loaded save. On a first login isLogged_ is
// still false, so a retry is scheduled. If the player was already logged in and no download is
// due, the error is only reported and the login stays.
void NetworkManager_ChilliConnect::BreakLogin(NetworkContext context, NetworkState state, const std::string& description) {
    // Playing on as if logged in would keep nothing, here or in the cloud.
    if (mustDownload_) isLogged_ = false;
    // The menus stay covered until a login completes.
    if (!isLogged_) RetryLoginLater();
    NetworkError(context, state, description);
}

void NetworkManager_ChilliConnect::UpgradeAnonymousUserWithEmail(const std::string& userName, const std::string& newEmail, const std::string& pass) {
    // Set here because the handler in SetPlayerDetails stores the field, not the value in the
    // request. The email field changes only when the answer comes back.
    password = pass;
    SetPlayerDetails({Hyphenated(userName), Hyphenated(userName), LowerCase(newEmail), pass});
}

void NetworkManager_ChilliConnect::SetPlayerDetails(const backend::DetailChanges& changes) {
    const auto onSet = [this, changes](const backend::PlayerDetails& details) {
        // Stores the name before the event below is raised, so that listeners read the new one.
        StoreDetails(details);
        Service<Credentials>().Set(kPasswordKey, password);
        UpdateCustomPlayerData();
        if (!details.displayName.empty()) onDisplayNameChanged.Raise();
        // A change that carries a password counts as completing a registration; a mere change of
        // name raises no such event.
        if (changes.password) ThrowRegistrationEvent(UINetworkEvent::RegisterOk);
    };
    chilliSDK_->Send(backend::SetPlayerDetails{changes}, onSet, [this, changes](const Error& error) {
        if (error.code == ErrorCode::EmailTaken && changes.password) ThrowRegistrationEvent(UINetworkEvent::EmailAlreadyExists);
        if (error.code == ErrorCode::InvalidRequest) {
            Log::Info("REGISTER ERROR: invalid - {}", error.description);
            Log::Info("REGISTER ERROR: display name: {}", changes.displayName.value_or(""));
            Log::Info("REGISTER ERROR: userName name: {}", changes.userName.value_or(""));
        }
        NetworkError(NetworkContext::PlayerData, LoginError_Unknown, error.description);
    });
}

void NetworkManager_ChilliConnect::ChangeDisplayName(const std::string& name) {
    if (!isLogged_) return;
    displayName = name;
    // Shown and saved at once, without waiting for the service. The service gets hyphens for
    // spaces, "Big Wave" as "Big-Wave", and the name in its answer then replaces the field.
    SetPlayerNameUI(name);
    SaveSystem::Save(0);
    SetPlayerDetails({.displayName = Hyphenated(name)});
}

void NetworkManager_ChilliConnect::SetEmailPassword(const std::string& newEmail, const std::string& newPassword) {
    if (!isLogged_) return;
    email = LowerCase(newEmail);
    // Must be assigned before the request, since the success handler stores this field as the
    // password.
    password = newPassword;
    SaveSystem::Save(0);
    SetPlayerDetails({.email = email, .password = password});
}

void NetworkManager_ChilliConnect::RecoverPassword(const std::string& address, Callback<void(bool, NetworkState)> callback) {
    // Lower case matches the form in which emails are registered. The callback gets one general
    // error state whatever the cause, and no NetworkError is reported.
    chilliSDK_->Send(backend::RequestPasswordReset{LowerCase(address)}, [callback](const backend::Done&) { callback(true, ResetPwdOk); }, [callback](const Error&) { callback(false, ResetPwdError_Unknown); });
}

}  // namespace driftline
