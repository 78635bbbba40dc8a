# roomfall_fuzz(NAME DEPS libraries...) for each reader; the corpus lives in
# fuzz/corpus/NAME/. Every archive of ours a target reaches is linked whole.
roomfall_fuzz(prefs_file DEPS platform_prefs platform_core)
roomfall_fuzz(template_reader DEPS platform_res platform_core)
# The scripts' message path with the shipped start-up script that receives it.
roomfall_fuzz(lua_message_json DEPS framework platform_script platform_anim platform_prefs platform_core)
target_compile_definitions(fuzz_lua_message_json PRIVATE ROOMFALL_FUZZ_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
roomfall_fuzz(table_reader DEPS tables platform_core)
roomfall_fuzz(save_file DEPS save framework tables platform_prefs platform_anim platform_core)
roomfall_fuzz(encrypted_prefs DEPS save framework tables platform_prefs platform_anim platform_core)
roomfall_fuzz(gzip_reader DEPS save framework tables platform_net platform_core)
roomfall_fuzz(zip_reader DEPS framework platform_core)
roomfall_fuzz(nrbf_reader DEPS framework platform_core)
roomfall_fuzz(packet_reader DEPS save framework tables platform_net platform_core)
# The room layout readers alone (their sources and the base64 decoder they
# share), without the map builder's libraries.
roomfall_fuzz(tiled_layout DEPS platform_core)
target_sources(fuzz_tiled_layout PRIVATE ${PROJECT_SOURCE_DIR}/src/maps/TiledLayout.cpp
  ${PROJECT_SOURCE_DIR}/src/maps/TiledLayerData.cpp ${PROJECT_SOURCE_DIR}/src/maps/TiledTileset.cpp
  ${PROJECT_SOURCE_DIR}/src/framework/crypto/Bytes.cpp)
target_link_libraries(fuzz_tiled_layout PRIVATE pugixml::pugixml fmt::fmt ZLIB::ZLIB zstd::libzstd_shared)
roomfall_fuzz(request_queue DEPS save framework tables platform_net platform_prefs platform_anim platform_core)
roomfall_fuzz(equip_bag DEPS save framework tables platform_prefs platform_anim platform_core)
roomfall_fuzz(run_snapshot DEPS save framework tables platform_prefs platform_anim platform_core)
