# Checks TestPrint.pdf with poppler's tools: two A4 pages, a clean cross-reference table (no
# complaint on stderr), the title line of each page, and colour in the rendered first page.
#   cmake -DPDF=<path> -DWORK=<folder> -P check_test_page.cmake
function(run_tool out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${ARGN}: exit ${result}\n${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(expect_match text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what} not found in:\n${text}")
  endif()
endfunction()

run_tool(info pdfinfo "${PDF}")
expect_match("${info}" "\nPages: +2\n" "two pages")
expect_match("${info}" "\nPage size: +595 x 842 pts" "A4 page size")

run_tool(text pdftotext -layout "${PDF}" -)
expect_match("${text}" "Ovelin Test Page 1/2" "the first page's title")
expect_match("${text}" "Ovelin Test Page 2/2" "the second page's title")

file(MAKE_DIRECTORY "${WORK}")
run_tool(ignored pdftoppm -r 12 -f 1 -l 1 -singlefile "${PDF}" "${WORK}/page1")
file(READ "${WORK}/page1.ppm" pixels HEX)
foreach(colour ff0000ff0000 0000ff0000ff)
  string(FIND "${pixels}" "${colour}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "colour ${colour} not in the rendered first page")
  endif()
endforeach()
message(STATUS "TestPrint.pdf: 2 A4 pages, titles and colours present")
