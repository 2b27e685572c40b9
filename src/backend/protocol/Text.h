#pragma once

#include <string>

namespace driftline::backend {

/// Folds ASCII letters only, so that both ends agree on an e-mail address whatever their locale.
inline std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

}  // namespace driftline::backend
