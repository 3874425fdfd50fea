// Pieces the class compiler and the package file writer share: method
// signatures, activation traits, namespaces by attribute words, paths.
#pragma once

#include <string>

class CAs3Tables;
class CMethodInfoAS3;
class CPackageFile;
class CSymbolHolder;
class Cfunction_declaration;
class Cfunction_general;
class Cstmt;
class Cstmt_namespace;
class ScriptDocument;

// Where static functions and hoisted literals stand in a method list.
struct PackageMethodOrder {
    int statics = 0;
    int literals = 0;
};

// The published URI of the player's flash_proxy namespace.
extern const char* const kFlashProxyUri;

bool Contains(const std::string& text, const char* word);
// The lower-cased text after the last dot, trailing blanks removed.
std::string FileExtension(const std::string& path);
// A path without a drive colon is taken under the document's folder.
std::string ResolveDocumentPath(const ScriptDocument* document, const std::string& path);
// Reads a class file with the program's text-file rules; false after a
// message when it cannot be read.
bool ReadClassFile(const std::string& path, std::string& text);

// Parameter types, optional values (a string default naming a script-level
// constant takes the constant's value) and the rest and arguments flags.
void BuildMethodSignature(CMethodInfoAS3& method, CSymbolHolder& holder, const Cfunction_general& function);
// Activation traits for a function whose body keeps an activation object.
void BuildActivationTraits(CMethodInfoAS3& method, CAs3Tables& tables, CSymbolHolder& holder,
                           const Cfunction_general& function, const std::string& packageName);
// The function's body needs an activation object.
bool NeedsActivation(const Cfunction_general& function);
// Method attributes (final 0x10, override 0x20) from attribute words.
int MethodTraitAttributes(const std::string& attributes);

// Compiles the classes declared after the file's package block.
void CompileHelperClasses(CPackageFile& file, const ScriptDocument* document);
void WritePackageNamespace(CPackageFile& file, CAs3Tables& tables, const Cstmt_namespace& declaration,
                           const std::string& packageName);
void WritePackageFunction(CPackageFile& file, CAs3Tables& tables, Cfunction_declaration& function,
                          const std::string& packageName, PackageMethodOrder& order);
void WritePackageVariable(CPackageFile& file, CAs3Tables& tables, Cstmt& statement, const std::string& packageName);
