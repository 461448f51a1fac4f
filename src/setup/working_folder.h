#pragma once

#include "frame/configuration.h"

namespace remicon {

/// Creates the folders and files that are missing. The sample's devices are files in the folder itself.
/// The path of each one made goes into `made` at once, so that it tells also what a failure left behind.
void make_working_folder(const Folder& folder, Role role, bool sample, QStringList& made);

} // namespace remicon
