#pragma once
// The registry: a text store shared by the game and its uninstaller, at
// $XDG_CONFIG_HOME/lurn/registry.ini (or $TAVO_HOME/registry.ini). Keys are
// stored by full path ("HKEY_CURRENT_USER\Software\Lurn\Tavo\Data"); a
// change rewrites the file through a temporary file and a rename (at once, or
// once per burst while writes are deferred); a store changed on disk by the
// other program is read again before the next access.
#include <string>

#include "platform/win/Types.h"

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000003u));

using REGSAM = DWORD;
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                    void* security, HKEY* result, DWORD* disposition);
LONG RegCreateKey(HKEY key, LPCSTR subKey, HKEY* result);
LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegOpenKey(HKEY key, LPCSTR subKey, HKEY* result);
LONG RegCloseKey(HKEY key);
LONG RegFlushKey(HKEY key);
// Deletes the key with everything below it.
LONG RegDeleteKey(HKEY key, LPCSTR subKey);
LONG RegDeleteValue(HKEY key, LPCSTR name);
LONG RegSetValueEx(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// With data null only the type and size are reported; a buffer too small
// gives ERROR_MORE_DATA with the needed size.
LONG RegQueryValueEx(HKEY key, LPCSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegEnumKey(HKEY key, DWORD index, LPSTR name, DWORD size);
LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, DWORD* nameSize, DWORD* reserved, LPSTR keyClass,
                  DWORD* classSize, void* lastWrite);
LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, DWORD* nameSize, DWORD* reserved, DWORD* type, BYTE* data,
                  DWORD* dataSize);

namespace tavo::sys {
std::string RegistryPath();
// A store that was damaged (far too large, not text, not one key readable)
// is moved aside under a dated name, said once on standard error, and the
// program goes on with the default settings. A store that cannot be read
// (or, damaged, cannot be moved) is left where it is, said once, and never
// written over: the defaults serve the run and its changes are refused.
// Reads the store if it is not read yet; the name it was kept under (the
// dated name, `setAside` true, or the store's own), once, so the program can
// show it; else empty.
std::string TakeRegistryNotice(bool* setAside = nullptr);
// Forgets what is in memory; the next access reads the file again (tests
// use it to prove that values survive reopening the store). Changes not
// yet written are written first.
void ReloadRegistry();
// While on, changes are gathered in memory and written together by
// FlushRegistry (the program calls it when a burst of work is over), when
// deferring is turned off, and at exit. Off: every change is written at once
// (and a failed write is reported by the call that made it).
void DeferRegistryWrites(bool on);
// Writes the gathered changes, if any; false when the write failed (memory
// then follows the file that is really there).
bool FlushRegistry();
}  // namespace tavo::sys
