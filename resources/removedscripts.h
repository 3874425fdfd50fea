// The notice listing the motion scripts an export took out of the movie.
#pragma once
#define IDD_REMOVED_MOTION_SCRIPTS 4800
#define IDC_REMOVED_MOTION_SCRIPTS_LIST 30049
#define IDC_REMOVED_COPY_TO_CLIPBOARD 30050
