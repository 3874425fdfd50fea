// One ABC block from a set of compiled classes, and a movie around it: the
// driver `swfscript --as3` and the tests use until the document writes its
// own block.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CAbcPool;
class CAbcWriter;
class CAs3Tables;
class CAbcBodyCompiler;

// Each method's starting scope height, from the scopes its class or its
// enclosing body had when it was made; the maximum adds the body's own.
void SetInitScopeDepths(CAbcPool& pool);

// Both passes of one ABC block over the pool's lists: measuring pass,
// namespace sets, scope depths, writing pass with version and constant pool.
std::vector<uint8_t> AssembleAbcBlock(CAbcWriter& writer);

// Appends the methods, classes and scripts of every class holder of the
// tables to the pool's lists, each once. A holder named `last` (package,
// class) goes last, so that its script is the block's entry point.
void CollectAbcModel(const CAs3Tables& tables, CAbcPool& pool, const std::string& lastPackage = {},
                     const std::string& lastClass = {});

// Compiles the pool's model with the ActionScript 3 body compiler.
std::vector<uint8_t> CompileAbcBlock(CAbcPool& pool, const CAs3Tables* tables, int swfVersion);

class CClassTimeline;

// A library movie clip linked to a class of the block: a sprite of `frames`
// empty frames whose class is `className` (dotted full name).
struct As3LibraryClip {
    std::string className;
    int frames = 1;
    // Its timeline, which gives the class its frame scripts and slots.
    const CClassTimeline* timeline = nullptr;
};

// A movie whose main timeline is `documentClass` of the block, with the
// library clips' sprites. False when it could not be written.
bool WriteAbcMovie(const std::vector<uint8_t>& abc, const std::string& documentClass, int frames, int swfVersion,
                   const std::filesystem::path& destination, const std::vector<As3LibraryClip>& clips = {});

struct As3MovieOptions {
    int swfVersion = 10;
    std::vector<std::string> classPaths;
    // Scripts of the document class's timeline by 0-based frame; the movie
    // has as many frames as the last of them needs.
    std::map<int, std::string> frameScripts;
    // Library clips whose classes are found beside the input or on the
    // class paths.
    std::vector<As3LibraryClip> libraryClips;
    // The main timeline the document class is linked to (its className is
    // not used): the class takes its frame scripts and slots from it.
    As3LibraryClip mainTimeline;
};

// Compiles a class file (its public class the document class when it is a
// movie clip or sprite) or a frame script (frame 1 of a generated main
// timeline) into a movie. False after a message; nothing is written then.
bool CompileAs3Movie(const std::filesystem::path& input, const As3MovieOptions& options,
                     const std::filesystem::path& output, std::string& error);

// Compiles a frame script on its own (no class files) into an ABC block.
// False after a message or a compile error, with the reason in `error`.
bool CompileAs3ScriptBlock(const std::string& text, int swfVersion, std::vector<uint8_t>& abc, std::string& error);
