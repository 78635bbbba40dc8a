# roomfall_fuzz(NAME DEPS libraries...) for each reader; the corpus lives in
# fuzz/corpus/NAME/.
roomfall_fuzz(prefs_file DEPS platform_prefs platform_core)
