// What a record needs to make its tweens towards the next key frame: the
// neighbouring key frames (by frame number) with their in-between counts.
#pragma once

class CDocumentHost;
class CVKeyFrame;
class CZevMovie;

struct TweenBuildContext {
    CDocumentHost* document = nullptr;
    CZevMovie* movie = nullptr;
    CVKeyFrame* keyFrame = nullptr;
    int frameNumber = 0;
    // In-between frames after the key frame.
    int count = 0;
    // [0] is the next key frame, [1] the one after ...; null when none.
    CVKeyFrame* next[3] = {};
    int nextCounts[3] = {};
    CVKeyFrame* previous[3] = {};
    int previousCounts[3] = {};
    int smoothing = 1;
    int option = 0;
    int tweenOption = 0;
};
