# Lays out the program's "Javascripts for HTML" folder: the runtime files
# written here, and the published libraries installed from the lock file in
# this folder (scripts/test-setup.d/30-html5-runtime.sh), with their
# licences. Run with -DOWN=<our files> -DMODULES=<node_modules> -DOUT=<folder>.
file(MAKE_DIRECTORY "${OUT}")
file(GLOB own "${OWN}/*.js" "${OWN}/*.css" "${OWN}/*.gif")
foreach(f IN LISTS own)
  get_filename_component(name "${f}" NAME)
  if(NOT name STREQUAL "tweenx.min.js")
    configure_file("${f}" "${OUT}/${name}" COPYONLY)
  endif()
endforeach()

# name in the folder | file in node_modules
set(libraries
  "easeljs.min.js|easeljs/lib/easeljs.min.js"
  "preloadjs.min.js|preloadjs/lib/preloadjs.min.js"
  "soundjs.min.js|soundjs/lib/soundjs.min.js"
  "threeX.min.js|three/build/three.min.js"
  "jquery.min.js|jquery/dist/jquery.min.js"
  "jquery.mobile-1.4.1.min.js|jquery-mobile/dist/jquery.mobile.min.js"
  "jquery.mobile-1.4.1.min.css|jquery-mobile/dist/jquery.mobile.min.css"
  "images/ajax-loader.gif|jquery-mobile/dist/images/ajax-loader.gif"
  "jquery.lettering.js|letteringjs/jquery.lettering.js"
  "jquery.textillate.js|textillate/jquery.textillate.js"
  "animate.css|animate.css/animate.compat.css"
  "animate.min.css|animate.css/animate.compat.css"
  "jssor.slider.min.js|jssor-slider/js/jssor.slider.min.js"
  "jssor.slider.mini.js|jssor-slider/js/jssor.slider.min.js")
set(missing "")
foreach(entry IN LISTS libraries)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 source)
  if(EXISTS "${MODULES}/${source}")
    configure_file("${MODULES}/${source}" "${OUT}/${name}" COPYONLY)
  else()
    list(APPEND missing "${name}")
  endif()
endforeach()

# TweenJS with the page's tween plug-ins after it.
set(tween "")
if(EXISTS "${MODULES}/tweenjs/lib/tweenjs.min.js")
  file(READ "${MODULES}/tweenjs/lib/tweenjs.min.js" tween)
  string(APPEND tween "\n")
else()
  list(APPEND missing "tweenjs")
endif()
file(READ "${OWN}/tweenx.min.js" plugins)
file(WRITE "${OUT}/tweenx.min.js.new" "${tween}${plugins}")
file(COPY_FILE "${OUT}/tweenx.min.js.new" "${OUT}/tweenx.min.js" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}/tweenx.min.js.new")

# Licences of the published libraries.
set(text "Published libraries in this folder, their versions and licences.\n")
string(APPEND text "The other files are Pellwick's own runtime.\n\n")
foreach(package easeljs tweenjs preloadjs soundjs three jquery jquery-mobile letteringjs textillate animate.css jssor-slider)
  if(EXISTS "${MODULES}/${package}/package.json")
    file(READ "${MODULES}/${package}/package.json" json)
    string(JSON version ERROR_VARIABLE err GET "${json}" version)
    string(JSON license ERROR_VARIABLE err GET "${json}" license)
    if(NOT license OR license MATCHES "NOTFOUND")
      set(license "MIT")
    endif()
    string(APPEND text "${package} ${version}: ${license}\n")
    file(GLOB licence_files "${MODULES}/${package}/LICENSE*" "${MODULES}/${package}/MIT-LICENSE*")
    foreach(l IN LISTS licence_files)
      file(READ "${l}" body)
      string(APPEND text "---- ${package} ----\n${body}\n")
    endforeach()
  endif()
endforeach()
file(WRITE "${OUT}/LICENSES.txt" "${text}")
if(missing)
  message(STATUS "Javascripts for HTML: not installed yet (run scripts/test-setup.d/30-html5-runtime.sh): ${missing}")
endif()
