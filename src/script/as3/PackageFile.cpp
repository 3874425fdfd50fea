#include "script/as3/PackageFile.h"

#include "script/as3/ScopeRecords.h"
#include "script/as3/SymbolHolder.h"

CPackageFile::CPackageFile(CSymbolHolder* holder, CPackageAS3* package, std::string className)
    : CScriptContainer(holder), m_strClassName(std::move(className)), m_pPackage(package) {}

CPackageFile::~CPackageFile() = default;

CSymbolHolder* CPackageFile::GetSymbolHolder() const { return static_cast<CSymbolHolder*>(m_pHolder); }

void CPackageFile::GetPackageAndName(std::string& package, std::string& name) const {
    package.clear();
    if (m_pPackage) m_pPackage->GetName(package);
    name = m_strClassName;
}

CHelperPackageFile::CHelperPackageFile(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                                       std::string filePackage, std::string fileClassName)
    : CPackageFile(holder, package, std::move(className)), m_strFilePackage(std::move(filePackage)),
      m_strFileClassName(std::move(fileClassName)) {}
