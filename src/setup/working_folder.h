#pragma once

#include "frame/configuration.h"

namespace remicon {

/// Creates the folders and files that are missing. The sample's devices are files in the folder itself.
void make_working_folder(const Folder& folder, Role role, bool sample);

} // namespace remicon
