/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>
#include <system_error>

namespace driftline {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "driftline-XXXXXX";
    // mkdtemp overwrites the X's in place, so afterwards the pattern holds the real name.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // An exception leaving a destructor would end the program, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace driftline
