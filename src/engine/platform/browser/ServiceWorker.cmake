# Writes the site's service worker from its template: the list of files it keeps for offline
# play and a cache name made from their contents, so a new build replaces the old copies.
set(kept index.html relicyard.js relicyard.wasm relicyard.data manifest.webmanifest icon.svg
    icon-192.png icon-512.png icon-maskable-512.png)
set(digests "")
set(list "")
foreach(name ${kept})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests ${digest})
  string(APPEND list "  './${name}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 CACHE_VERSION)
set(KEPT_FILES "${list}")
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
