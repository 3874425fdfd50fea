// The list of scenes that drops from the navigation bar's scene button.
#pragma once
#define IDD_SCENE_PICK 4603
#define IDC_SCENE_PICK_LIST 1809
