#pragma once
// The gameplay-video service of the desktop: records the game's own frames and its
// mixed sound into an MP4 file (H.264 + AAC) in a videos folder. Every call shows in
// the trace as "service video CALL [ARGS]". A recording still running when the game
// ends (quit, Back, the window closed, the end of a headless script) is finished as a
// video like any other; one cut short by a kill gets its name at the next start.
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace purrlo {

class Engine;

// The folder videos go to: $XDG_VIDEOS_DIR/Purrlo, else ~/Videos/Purrlo; a headless
// run writes into its data folder ("DATA/videos").
std::string VideoFolder(bool headless, const std::string& dataDir);

// Gives each leftover "<name>.mp4.part" in `folder` (a recording cut short when the game
// was killed: a fragmented MP4 that plays as far as it got) its final name, or removes
// it when it holds no picture. Returns a line for the log per file ("" for none).
std::vector<std::string> RecoverUnfinishedVideos(const std::string& folder);

// `openFolders` (the window build) lets the sharing step and the list of videos open
// the folder in the file manager; headless runs only say where the file is. Videos
// have 30 pictures a second: every second frame of a 60-Hz game, so a steady move
// stays steady in the video (24 would step 2, 3, 2, 3 frames and judder).
std::unique_ptr<VideoRecordingService> MakeVideoRecorder(Engine& engine, const std::string& folder, bool openFolders,
                                                         int fps = 30);

}  // namespace purrlo
