# Writes the page's service worker from its template: the files it keeps,
# and a version named by the project's version and the files' bytes.
# cmake -DPAGE_DIR=... -DTEMPLATE=... -DPROJECT_VERSION=... -DFILES="a;b" -P write_service_worker.cmake
set(digest "")
set(quoted "")
foreach(file IN LISTS FILES)
  file(SHA256 ${PAGE_DIR}/${file} sum)
  string(APPEND digest "${file} ${sum}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING ${digest} 0 16 digest)
set(PAGE_VERSION "${PROJECT_VERSION}-${digest}")
list(JOIN quoted ", " PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)
