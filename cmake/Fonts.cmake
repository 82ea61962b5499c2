# The fonts the game draws its text with, shipped with its content rather than looked up on the
# device: WenQuanYi Micro Hei (simplified and traditional Chinese, and Latin) and DejaVu Sans (the
# Latin letters the Chinese font draws blank, such as the pinyin vowels with a caron). Both are
# free to redistribute with a program: WenQuanYi Micro Hei under the Apache License 2.0 (or the
# GPL 3 with the font exception), DejaVu Sans under the Bitstream Vera licence. The files come
# from the Debian packages fonts-wqy-microhei and fonts-dejavu-core (scripts/setup installs them);
# another platform's build names them with these cache variables. Their licence texts travel
# with them in the same folder.
set(RELICYARD_FONT_CJK /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    CACHE FILEPATH "The text font (covers Chinese and Latin)")
set(RELICYARD_FONT_LATIN /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    CACHE FILEPATH "The Latin font for letters the text font draws blank")
set(RELICYARD_FONT_LICENCES
    /usr/share/doc/fonts-wqy-microhei/copyright /usr/share/common-licenses/Apache-2.0
    /usr/share/doc/fonts-dejavu-core/copyright
    CACHE STRING "The licence texts shipped beside the fonts")

foreach(file ${RELICYARD_FONT_CJK} ${RELICYARD_FONT_LATIN} ${RELICYARD_FONT_LICENCES})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "Missing ${file}: run scripts/setup (fonts-wqy-microhei, fonts-dejavu-core)")
  endif()
endforeach()

# Under the names the game looks for (FontLibrary), which are the fonts' own.
set(RELICYARD_FONTS_DIR ${CMAKE_BINARY_DIR}/content/fonts)
set(font_outputs ${RELICYARD_FONTS_DIR}/wqy-microhei.ttc ${RELICYARD_FONTS_DIR}/DejaVuSans.ttf
    ${RELICYARD_FONTS_DIR}/wqy-microhei-copyright.txt ${RELICYARD_FONTS_DIR}/wqy-microhei-Apache-2.0.txt
    ${RELICYARD_FONTS_DIR}/DejaVuSans-copyright.txt)
list(GET RELICYARD_FONT_LICENCES 0 cjk_copyright)
list(GET RELICYARD_FONT_LICENCES 1 cjk_apache)
list(GET RELICYARD_FONT_LICENCES 2 latin_copyright)
add_custom_command(
  OUTPUT ${font_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RELICYARD_FONTS_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${RELICYARD_FONT_CJK} ${RELICYARD_FONTS_DIR}/wqy-microhei.ttc
  COMMAND ${CMAKE_COMMAND} -E copy ${RELICYARD_FONT_LATIN} ${RELICYARD_FONTS_DIR}/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${cjk_copyright} ${RELICYARD_FONTS_DIR}/wqy-microhei-copyright.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${cjk_apache} ${RELICYARD_FONTS_DIR}/wqy-microhei-Apache-2.0.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${latin_copyright} ${RELICYARD_FONTS_DIR}/DejaVuSans-copyright.txt
  DEPENDS ${RELICYARD_FONT_CJK} ${RELICYARD_FONT_LATIN} ${RELICYARD_FONT_LICENCES}
  COMMENT "Copying the fonts and their licences into the content"
  VERBATIM)
add_custom_target(fonts ALL DEPENDS ${font_outputs})
