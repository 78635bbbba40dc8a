# roomfall_fuzz(NAME DEPS libraries...) for each reader; the corpus lives in
# fuzz/corpus/NAME/.
roomfall_fuzz(prefs_file DEPS platform_prefs platform_core)
roomfall_fuzz(template_reader DEPS platform_res platform_core)
roomfall_fuzz(table_reader DEPS tables platform_core)
