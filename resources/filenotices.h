// Notices about the files a movie refers to: a file that is gone.
#pragma once
#define IDD_CANT_FIND_FILE 4422
#define IDC_CANT_FIND_MESSAGE 1633
#define IDC_CANT_FIND_PATH 1634
#define IDC_CANT_FIND_BROWSE 1635
#define IDC_LOOK_HERE_FIRST 1695
#define IDS_IMAGE_FILE_FILTER 2730
#define IDS_LOCATE_FILE 2777
#define IDS_SOUND_FILE_FILTER 2729
// The HTML5 styles list MP3 files only; a typed WAV or Ogg name is taken too.
#define IDS_HTML5_SOUND_FILE_FILTER 21138
#define IDS_CANT_FIND_MEDIA_FILE 21135
