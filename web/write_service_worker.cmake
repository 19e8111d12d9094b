# Writes the page's service worker from its template: the files it keeps,
# each with the SHA-256 of its bytes, and a version named by the project's
# version and those sums; and version.json, which names that version for
# the page's check for a new one (page.js).
# cmake -DPAGE_DIR=... -DTEMPLATE=... -DPROJECT_VERSION=... -DFILES="a;b" -P write_service_worker.cmake
set(digest "")
set(entries "")
foreach(file IN LISTS FILES)
  file(SHA256 ${PAGE_DIR}/${file} sum)
  string(APPEND digest "${file} ${sum}\n")
  list(APPEND entries "  '${file}': '${sum}',")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING ${digest} 0 16 digest)
set(PAGE_VERSION "${PROJECT_VERSION}-${digest}")
list(JOIN entries "\n" PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)
file(CONFIGURE OUTPUT ${PAGE_DIR}/version.json CONTENT "{ \"version\": \"@PAGE_VERSION@\" }\n" @ONLY)
