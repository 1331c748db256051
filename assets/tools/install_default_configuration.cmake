# Puts a freshly generated default configuration in place without ever
# writing over settings someone edited: plyme.cfg.default always holds the
# newest default, and plyme.cfg is written from it only when it is missing
# or still byte for byte the default written before.
#   cmake -DNEW=generated.cfg -DHOME=home/ -P install_default_configuration.cmake
set(config ${HOME}/plyme.cfg)
set(default ${HOME}/plyme.cfg.default)
set(replace FALSE)
if(NOT EXISTS ${config})
  set(replace TRUE)
elseif(EXISTS ${default})
  file(SHA256 ${config} config_hash)
  file(SHA256 ${default} default_hash)
  if(config_hash STREQUAL default_hash)
    set(replace TRUE)
  endif()
endif()
if(replace)
  file(COPY_FILE ${NEW} ${config})
endif()
file(COPY_FILE ${NEW} ${default})
