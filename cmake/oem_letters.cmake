# The code pages of the DOS and Windows trees: for each, the letters beyond
# ASCII that the help and catalog sources of its languages may hold, each
# beside its byte there, LETTER=BYTE.
#
# 437_850: the letters that code pages 437 and 850 share, at the same byte
# in both, so that one file reads right on a PC set to either: what the
# languages of western Europe need but for a few capitals (È, À, Ó ...).
set(HELP_CODE_PAGE_437_850
  Ç=128 ü=129 é=130 â=131 ä=132 à=133 å=134 ç=135 ê=136 ë=137 è=138 ï=139
  î=140 ì=141 Ä=142 Å=143 É=144 æ=145 Æ=146 ô=147 ö=148 ò=149 û=150 ù=151
  ÿ=152 Ö=153 Ü=154 á=160 í=161 ó=162 ú=163 ñ=164 Ñ=165 ª=166 º=167 ¿=168
  ¡=173 «=174 »=175 ß=225 µ=230)
# 850, Multilingual (Latin I): those, and the letters of 850 that 437 lacks.
set(HELP_CODE_PAGE_850 ${HELP_CODE_PAGE_437_850}
  ø=155 Ø=157 Á=181 Â=182 À=183 ã=198 Ã=199 ð=208 Ð=209 Ê=210 Ë=211 È=212
  ı=213 Í=214 Î=215 Ï=216 Ì=222 Ó=224 Ô=226 Ò=227 õ=228 Õ=229 þ=231 Þ=232
  Ú=233 Û=234 Ù=235 ý=236 Ý=237)
# 852, Latin II (Slavic): every letter it has.
set(HELP_CODE_PAGE_852
  Ç=128 ü=129 é=130 â=131 ä=132 ů=133 ć=134 ç=135 ł=136 ë=137 Ő=138 ő=139
  î=140 Ź=141 Ä=142 Ć=143 É=144 Ĺ=145 ĺ=146 ô=147 ö=148 Ľ=149 ľ=150 Ś=151
  ś=152 Ö=153 Ü=154 Ť=155 ť=156 Ł=157 č=159 á=160 í=161 ó=162 ú=163 Ą=164
  ą=165 Ž=166 ž=167 Ę=168 ę=169 ź=171 Č=172 ş=173 «=174 »=175 Á=181 Â=182
  Ě=183 Ş=184 Ż=189 ż=190 Ă=198 ă=199 đ=208 Đ=209 Ď=210 Ë=211 ď=212 Ň=213
  Í=214 Î=215 ě=216 Ţ=221 Ů=222 Ó=224 ß=225 Ô=226 Ń=227 ń=228 ň=229 Š=230
  š=231 Ŕ=232 Ú=233 ŕ=234 Ű=235 ý=236 Ý=237 ţ=238 ű=251 Ř=252 ř=253)
# What each table is, for the build's refusals.
set(HELP_CODE_PAGE_437_850_NAME "code pages 437 and 850 share")
set(HELP_CODE_PAGE_850_NAME "code page 850 has")
set(HELP_CODE_PAGE_852_NAME "code page 852 has")

# The code page of each language's files in the DOS and Windows trees: the
# one its country's DOS used. A language needs its line here before the
# build takes its files.
set(HELP_LANGUAGE_CODE_PAGES
  EN=437_850 DE=437_850 FR=437_850 ES=437_850 IT=437_850 NL=437_850
  PT=850 PL=852)

# The code page of `language` (its table's name above) in `out`, or nothing
# when the language has no line in HELP_LANGUAGE_CODE_PAGES.
function(help_code_page language out)
  set(${out} "" PARENT_SCOPE)
  foreach(pair IN LISTS HELP_LANGUAGE_CODE_PAGES)
    if(pair MATCHES "^([^=]+)=(.+)$" AND CMAKE_MATCH_1 STREQUAL language)
      set(${out} ${CMAKE_MATCH_2} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()
