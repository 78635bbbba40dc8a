# roomfall_fuzz(NAME DEPS libraries...) for each reader; the corpus lives in
# fuzz/corpus/NAME/.
roomfall_fuzz(table_reader DEPS tables platform_core)
