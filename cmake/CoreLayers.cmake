# The core's layers and which folders each folder may include. Lowest layer first;
# each layer's library links the one below it.
set(VEXEL_CORE_LAYERS base link protocol model features app)

set(VEXEL_LAYER_base base lang)
set(VEXEL_LAYER_link link)
set(VEXEL_LAYER_protocol protocol)
set(VEXEL_LAYER_model model)
set(VEXEL_LAYER_features status params network console connect files firmware tools)
set(VEXEL_LAYER_app app)

# Allowed includes per folder (its own folder is always allowed). A feature uses the
# layers below it and only the features named here; what two features share moves down.
set(below_link base lang)
set(below_protocol ${below_link} link)
set(below_model ${below_protocol} protocol)
set(below_features ${below_model} model)

set(VEXEL_USES_base)
set(VEXEL_USES_lang base)
set(VEXEL_USES_link ${below_link})
set(VEXEL_USES_protocol ${below_protocol})
set(VEXEL_USES_model ${below_model})
set(VEXEL_USES_status ${below_features})
set(VEXEL_USES_params ${below_features})
set(VEXEL_USES_network ${below_features} params)
set(VEXEL_USES_console ${below_features})
set(VEXEL_USES_connect ${below_features} status)
set(VEXEL_USES_files ${below_features})
set(VEXEL_USES_firmware ${below_features})
set(VEXEL_USES_tools ${below_features})
set(VEXEL_USES_app ${below_features} status params network console connect files firmware tools)
