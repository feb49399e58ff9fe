#pragma once
// The gameplay-video service of the desktop: records the game's own frames and its
// mixed sound into an MP4 file (H.264 + AAC) in a videos folder. Every call shows in
// the trace as "service video CALL [ARGS]".
#include <memory>
#include <string>

#include "platform/services.h"

namespace purrlo {

class Engine;

// The folder videos go to: $XDG_VIDEOS_DIR/Purrlo, else ~/Videos/Purrlo; a headless
// run writes into its data folder ("DATA/videos").
std::string VideoFolder(bool headless, const std::string& dataDir);

// `openFolders` (the window build) lets the sharing step and the list of videos open
// the folder in the file manager; headless runs only say where the file is.
std::unique_ptr<VideoRecordingService> MakeVideoRecorder(Engine& engine, const std::string& folder, bool openFolders,
                                                         int fps = 30);

}  // namespace purrlo
