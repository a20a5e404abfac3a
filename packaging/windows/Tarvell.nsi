; The Windows installer of Tarvell, made by packaging/windows/make-artefacts.sh
; with Debian's makensis. It installs for the current user only, with no
; administrator rights: into %LOCALAPPDATA%\Programs\Tarvell, a Start-menu
; entry, and an uninstaller registered under Apps. /S installs and
; uninstalls silently.
;
; Defined on the command line: VERSION, ICON (the program icon),
; LICENSE (the licence, with Windows line ends), FILES and REMOVE (the
; generated File and Delete lines of that folder), OUTFILE.

Unicode true
; wine64 without wine32, and 64-bit Windows, take the 64-bit stub.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvell"

Name "Tarvell"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tarvell"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
LicenseData "${LICENSE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1046 "ProductName" "Tarvell"
VIAddVersionKey /LANG=1046 "FileDescription" "Tarvell"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "LegalCopyright" "Copyright (c) 2026 The Tarvell developers"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!include "${FILES}"
!include "${REMOVE}"

Section "Tarvell"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tarvell.lnk" "$INSTDIR\Tarvell.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tarvell"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tarvell.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Tarvell.lnk"
    !insertmacro RemoveFiles
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
