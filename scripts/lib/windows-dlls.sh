# The DLLs a Windows program needs beside it, found from the import tables
# rather than from a list: every DLL that the program, its plugins and the
# DLLs found so far import is looked for in the given folders (Qt's bin/,
# the compiler's runtime) and copied; a DLL found in none of them must be one
# of Windows' own, which Wine provides too. Source it, then call:
#   windows_copy_dlls DEST SEARCH_DIRS_ARRAY PE_FILE...
# DEST gets the DLLs; SEARCH_DIRS_ARRAY names a bash array of folders. It sets
# WINDOWS_SYSTEM_DLLS to the system DLLs used, sorted, and fails on a DLL that
# is neither found nor Windows' own.

windows_wine_dll_dir=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

# The DLL names that FILE imports, one a line.
windows_imports() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: *//p' | tr -d '\r'
}

# Whether NAME belongs to Windows itself. Wine builds its own copy of each
# system DLL; it also carries redistributable runtimes that Windows lacks
# (Visual C++, DirectX extras), which do not count. API sets
# (api-ms-win-*) are names the Windows loader resolves itself.
windows_is_system_dll() {
  local lower=${1,,}
  case $lower in
    api-ms-win-* | ext-ms-win-*) return 0 ;;
    msvcp[0-9]* | msvcr[0-9]* | vcruntime* | vcomp* | concrt* | ucrtbased* | d3dcompiler_* | d3dx* | xinput* | xaudio* | x3daudio*)
      return 1 ;;
  esac
  [ -f "$windows_wine_dll_dir/$lower" ]
}

# Prints the path of NAME in the first of the folders that has it (the
# names of Windows are case-blind), or nothing.
windows_find_dll() {
  local name=$1 dir found
  shift
  for dir in "$@"; do
    found=$(find "$dir" -maxdepth 1 -type f -iname "$name" -print -quit 2>/dev/null)
    [ -n "$found" ] && { printf '%s\n' "$found"; return 0; }
  done
  return 1
}

windows_copy_dlls() {
  local dest=$1 dirs_name=$2
  shift 2
  local -n search_dirs=$dirs_name
  local -a queue=("$@")
  local -A seen=() system=()
  local file name key found
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while IFS= read -r name; do
      key=${name,,}
      [ -n "${seen[$key]:-}" ] && continue
      seen[$key]=1
      if found=$(windows_find_dll "$name" "${search_dirs[@]}"); then
        cp "$found" "$dest/$(basename "$found")" || return 1
        queue+=("$found")
      elif windows_is_system_dll "$name"; then
        system[$key]=1
      else
        echo "trisecant: $(basename "$file") needs $name, which is in none of: ${search_dirs[*]}" >&2
        return 1
      fi
    done < <(windows_imports "$file")
  done
  WINDOWS_SYSTEM_DLLS=$(printf '%s\n' "${!system[@]}" | LC_ALL=C sort | tr '\n' ' ')
}
