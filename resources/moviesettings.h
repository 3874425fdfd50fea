// The movie's size and speed.
#pragma once
#define IDD_MOVIE_SIZE 265
#define IDD_MOVIE_SPEED 267
#define IDC_MS_WIDTH 1049
#define IDC_MS_HEIGHT 1051
#define IDC_MS_SPEED 1053
#define IDC_MS_ADD_RIGHT 1750
