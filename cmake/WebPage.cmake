# The game as a web page: index.html with index.js, index.wasm and index.data (the levels and the
# DejaVu fonts at the paths the game reads them from).
set(RN_WEB_FONTS /usr/share/fonts/truetype/dejavu)
set_target_properties(ricochet-ninja PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_options(ricochet-ninja PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/src/web/index.html"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/src/web/BrowserStorage.js"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/src/web/SoftwareWebGl.js"
  # SHELL: keeps each flag with its file; CMake would fold the repeated flags into one.
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${RN_WEB_FONTS}/DejaVuSans.ttf@${RN_WEB_FONTS}/DejaVuSans.ttf"
  "SHELL:--preload-file ${RN_WEB_FONTS}/DejaVuSans-Bold.ttf@${RN_WEB_FONTS}/DejaVuSans-Bold.ttf")
set_property(TARGET ricochet-ninja APPEND PROPERTY LINK_DEPENDS
             ${PROJECT_SOURCE_DIR}/src/web/index.html ${PROJECT_SOURCE_DIR}/src/web/BrowserStorage.js
             ${PROJECT_SOURCE_DIR}/src/web/SoftwareWebGl.js)
