#pragma once

namespace corvena {

class Files;

/// Copies the intro and help texts into the documents folder, skipping any that can't be read or written.
/// It waits for the disk, so it belongs off the GUI thread.
void copyInfoFiles(const Files& files);

} // namespace corvena
