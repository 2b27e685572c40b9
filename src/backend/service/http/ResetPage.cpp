/*
 * Builds the two pages behind a reset link as plain strings: a shared head followed by the form,
 * an outcome, or an outcome with the form again.
 */
#include "backend/service/http/ResetPage.h"

namespace driftline::backend {
namespace {

constexpr char kHead[] = R"(<!doctype html>
<html lang="en">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kelvane Driftline</title>
<style>
  body { background: #0B2239; color: #F7FBFC; font: 18px/1.5 Inter, sans-serif; max-width: 24em; margin: 15vh auto; padding: 0 1em }
  h1 { color: #19C3C9 }
  input, button { box-sizing: border-box; width: 100%; margin: 8px 0; padding: 16px; border: 0; border-radius: 8px; font: inherit }
  button { background: #FF6B4A; color: #0B2239; font-weight: bold; cursor: pointer }
</style>
<h1>Kelvane Driftline</h1>
)";

constexpr char kForm[] = R"(<form method="post">
  <label>New password <input type="password" name="password" minlength="6" autocomplete="new-password" required autofocus></label>
  <button>Set password</button>
</form>
)";

}  // namespace

std::string ResetFormPage() {
    return std::string(kHead) + kForm;
}

std::string ResetOutcomePage(const std::optional<Error>& error) {
    if (!error) return std::string(kHead) + "<p>Your password has been changed. See you in the water!</p>\n";
    // Any other refusal, such as a password that is too short, doesn't use up the token, so the
    // form comes back; with InvalidAccessToken another try can't succeed.
    const bool mayTryAgain = error->code != ErrorCode::InvalidAccessToken;
    // The full stop is added here, so error descriptions end without one.
    return kHead + ("<p>" + error->description + ".</p>\n") + (mayTryAgain ? kForm : "");
}

}  // namespace driftline::backend
