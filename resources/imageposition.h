// Movie > Background Image...: the picture behind the movie, its place and
// the JPEG quality it is published with.
#pragma once
#define IDD_IMAGE_POSITION 234
#define IDC_IMAGE_PATH 1140
#define IDC_IMAGE_BROWSE 1141
#define IDC_IMAGE_PREVIEW 1221
#define IDC_IMAGE_LEFT 1125
#define IDC_IMAGE_TOP 1126
#define IDC_IMAGE_QUALITY 1145
#define IDC_IMAGE_QUALITY_LABEL 30170
#define IDC_IMAGE_CLEAR 101
#define IDC_IMAGE_LEFT_SPIN 1219
#define IDC_IMAGE_TOP_SPIN 1220
