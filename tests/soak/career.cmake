# The career driver, shared by the soak tests and the career benchmark (which builds it without the
# tests).
if(NOT TARGET ringside_soak)
  add_library(ringside_soak STATIC ${PROJECT_SOURCE_DIR}/tests/soak/Career.cpp)
  target_include_directories(ringside_soak PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(ringside_soak PUBLIC ringside_model)
  target_compile_definitions(ringside_soak PRIVATE RINGSIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
