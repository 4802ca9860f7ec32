#!/usr/bin/env python3
"""Updates data/lang/UtilityLanguage.ini and UtilityLanguage_<LCID>.ini from the table
below: one row per key, one text per language. Keys of the table get their texts; keys
already in a file that the table does not name are kept as they stand, in their place,
so texts added to the files by hand survive. Run it after changing a text and commit
the .ini files (the build copies those).

Toolbar captions are framed with "1" so the INI reader keeps their blanks; the
program removes every "1" from them, so a caption must never contain the digit."""

import os
import sys

LCIDS = ["2052", "1028", "1033", "1034", "1036", "1041", "1046", "1049"]
CJK = {"2052": "Noto Sans CJK SC", "1028": "Noto Sans CJK TC", "1041": "Noto Sans CJK JP"}
CHARSET = {"2052": "134", "1028": "136", "1041": "128", "1049": "204"}

LANGUAGE_NAMES = "简体中文,繁體中文,English,Español,Français,日本語,Português,Русский"


def framed(word, lcid):
    pad = "    " if lcid in ("2052", "1028") else "  "
    return "1" + pad + word + pad + "1"


# key: texts in the order of LCIDS (zh-CN, zh-TW, en, es, fr, ja, pt-BR, ru)
TEXTS = {
    # message-box titles and buttons
    "_MSG_Title_Message": ["提示", "提示", "Message", "Mensaje", "Message", "メッセージ", "Mensagem", "Сообщение"],
    "_MSG_Title_Error": ["错误", "錯誤", "Error", "Error", "Erreur", "エラー", "Erro", "Ошибка"],
    "_MSG_Title_Warn": ["警告", "警告", "Warning", "Advertencia", "Avertissement", "警告", "Aviso", "Предупреждение"],
    "_OK": ["确定", "確定", "OK", "Aceptar", "OK", "OK", "OK", "ОК"],
    "_Cancel": ["取消", "取消", "Cancel", "Cancelar", "Annuler", "キャンセル", "Cancelar", "Отмена"],
    # transport errors
    "_Err_CreatePrinter": ["创建打印机对象失败", "建立印表機物件失敗", "Failed to create the printer object",
                           "No se pudo crear el objeto de impresora", "Impossible de créer l'objet imprimante",
                           "プリンターオブジェクトを作成できませんでした", "Não foi possível criar o objeto da impressora",
                           "Не удалось создать объект принтера"],
    "_Err_OpenPort": ["打开端口失败，请检查连接线和端口设置。", "開啟連接埠失敗，請檢查連接線和連接埠設定。",
                      "Failed to open the port. Check the cable and the port settings.",
                      "No se pudo abrir el puerto. Compruebe el cable y la configuración del puerto.",
                      "Impossible d'ouvrir le port. Vérifiez le câble et les paramètres du port.",
                      "ポートを開けませんでした。ケーブルとポート設定を確認してください。",
                      "Não foi possível abrir a porta. Verifique o cabo e as configurações da porta.",
                      "Не удалось открыть порт. Проверьте кабель и настройки порта."],
    "_Err_WriteData": ["向打印机发送数据失败。", "向印表機傳送資料失敗。", "Failed to send data to the printer.",
                       "No se pudieron enviar los datos a la impresora.",
                       "Impossible d'envoyer les données à l'imprimante.", "プリンターへのデータ送信に失敗しました。",
                       "Falha ao enviar dados para a impressora.", "Не удалось отправить данные на принтер."],
    "_Err_ReadData": ["从打印机读取数据失败。", "從印表機讀取資料失敗。", "Failed to read data from the printer.",
                      "No se pudieron leer los datos de la impresora.",
                      "Impossible de lire les données de l'imprimante.", "プリンターからのデータ読み取りに失敗しました。",
                      "Falha ao ler dados da impressora.", "Не удалось прочитать данные с принтера."],
    "_Err_CheckSum": ["校验和错误。", "檢查碼錯誤。", "Checksum error.", "Error de suma de comprobación.",
                      "Erreur de somme de contrôle.", "チェックサムエラーです。", "Erro de soma de verificação.",
                      "Ошибка контрольной суммы."],
    "_E_IC": ["图片转换失败。", "圖片轉換失敗。", "The picture could not be converted.",
              "No se pudo convertir la imagen.", "L'image n'a pas pu être convertie.", "画像を変換できませんでした。",
              "Não foi possível converter a imagem.", "Не удалось преобразовать изображение."],
    "_E_ITW": ["图片宽度超出打印机范围。", "圖片寬度超出印表機範圍。", "The picture is too wide for the printer.",
               "La imagen es demasiado ancha para la impresora.", "L'image est trop large pour l'imprimante.",
               "画像の幅がプリンターの印字幅を超えています。", "A imagem é larga demais para a impressora.",
               "Изображение слишком широкое для принтера."],
    "FormDownloadFont_ErrIO": ["打印机没有应答，请检查连接和端口设置。", "印表機沒有回應，請檢查連線和連接埠設定。",
                               "The printer does not answer. Check the connection and the port settings.",
                               "La impresora no responde. Compruebe la conexión y la configuración del puerto.",
                               "L'imprimante ne répond pas. Vérifiez la connexion et les paramètres du port.",
                               "プリンターが応答しません。接続とポート設定を確認してください。",
                               "A impressora não responde. Verifique a conexão e as configurações da porta.",
                               "Принтер не отвечает. Проверьте подключение и настройки порта."],
    # command line
    "Cli_Err_UnknownKey": ["打印机没有名为 %1 的参数或动作", "印表機沒有名為 %1 的參數或動作",
                           "The printer has no key or action named: %1",
                           "La impresora no tiene ningún parámetro ni acción llamado: %1",
                           "L'imprimante n'a aucun paramètre ni aucune action nommé : %1",
                           "プリンターに次の名前のキーまたは動作はありません: %1",
                           "A impressora não tem parâmetro nem ação chamado: %1",
                           "У принтера нет параметра или действия с именем: %1"],
    "Cli_Err_BadPortSetting": ["端口设置格式错误：%1", "連接埠設定格式錯誤：%1", "Malformed port setting: %1",
                               "Configuración de puerto incorrecta: %1", "Paramètre de port mal formé : %1",
                               "ポート設定の形式が正しくありません: %1", "Configuração de porta malformada: %1",
                               "Неверный формат настройки порта: %1"],
    "Cli_Err_BadValue": ["无效的值：%1", "無效的值：%1", "Not a valid value: %1", "Valor no válido: %1",
                         "Valeur non valide : %1", "無効な値です: %1", "Valor inválido: %1", "Недопустимое значение: %1"],
    "Cli_Err_BadHex": ["十六进制输入格式错误：%1", "十六進位輸入格式錯誤：%1", "Malformed hexadecimal input: %1",
                       "Entrada hexadecimal incorrecta: %1", "Saisie hexadécimale mal formée : %1",
                       "16進数の入力形式が正しくありません: %1", "Entrada hexadecimal malformada: %1",
                       "Неверный шестнадцатеричный ввод: %1"],
    "Cli_Err_NoAnswer": ["打印机没有应答。", "印表機沒有回應。", "The printer did not answer.",
                         "La impresora no respondió.", "L'imprimante n'a pas répondu.", "プリンターから応答がありませんでした。",
                         "A impressora não respondeu.", "Принтер не ответил."],
    "Cli_Err_OnPort": ["%1（端口 %2）", "%1（連接埠 %2）", "%1 (port %2)", "%1 (puerto %2)", "%1 (port %2)",
                       "%1（ポート %2）", "%1 (porta %2)", "%1 (порт %2)"],
    "Cli_Err_NotStored": ["打印机中没有此文件：%1", "印表機中沒有此檔案：%1", "The printer holds no file named: %1",
                          "La impresora no tiene ningún archivo llamado: %1",
                          "L'imprimante ne contient aucun fichier nommé : %1",
                          "プリンターに次の名前のファイルはありません: %1",
                          "A impressora não tem nenhum arquivo chamado: %1",
                          "В принтере нет файла с именем: %1"],
    "Cli_Err_DeleteFailed": ["打印机没有删除：%1", "印表機沒有刪除：%1", "The printer did not delete: %1",
                             "La impresora no eliminó: %1", "L'imprimante n'a pas supprimé : %1",
                             "プリンターは次を削除しませんでした: %1", "A impressora não excluiu: %1",
                             "Принтер не удалил: %1"],
    "Cli_Err_NeedPpl": ["模板需要 --ppl ZPL|DPL|EPL|TSPL。", "範本需要 --ppl ZPL|DPL|EPL|TSPL。",
                        "Templates need --ppl ZPL|DPL|EPL|TSPL.", "Las plantillas necesitan --ppl ZPL|DPL|EPL|TSPL.",
                        "Les modèles nécessitent --ppl ZPL|DPL|EPL|TSPL.",
                        "テンプレートには --ppl ZPL|DPL|EPL|TSPL が必要です。",
                        "Os modelos precisam de --ppl ZPL|DPL|EPL|TSPL.",
                        "Для шаблонов нужен параметр --ppl ZPL|DPL|EPL|TSPL."],
    "Cli_Err_NeedModel": ["此命令需要 --model 型号。", "此命令需要 --model 機型。", "This command needs --model NAME.",
                          "Este comando necesita --model MODELO.", "Cette commande nécessite --model MODÈLE.",
                          "このコマンドには --model 機種名 が必要です。", "Este comando precisa de --model MODELO.",
                          "Для этой команды нужен параметр --model МОДЕЛЬ."],
    # main window
    "Cli_Err_UnknownModel": ["不是本厂型号：%1。`vexel-cli models` 可列出所有型号。",
                             "不是本廠機型：%1。`vexel-cli models` 可列出所有機型。",
                             "Not a house model: %1. `vexel-cli models` lists the models.",
                             "No es un modelo de la casa: %1. `vexel-cli models` muestra los modelos.",
                             "N'est pas un modèle de la maison : %1. `vexel-cli models` liste les modèles.",
                             "自社機種ではありません: %1。`vexel-cli models` で機種の一覧を表示します。",
                             "Não é um modelo da casa: %1. `vexel-cli models` lista os modelos.",
                             "Это не модель компании: %1. Список моделей выводит `vexel-cli models`."],
    # reply timing on the system page and the job line
    "Lang_ReplyTiming_Title": ["回复等待方式", "回覆等待方式", "Reply timing", "Espera de respuestas",
                               "Attente des réponses", "応答の待ち方", "Espera das respostas", "Ожидание ответа"],
    "Lang_ReplyTiming_Compatible": ["固定暂停（兼容）", "固定暫停（相容）", "Fixed pauses (compatible)",
                                    "Pausas fijas (compatible)", "Pauses fixes (compatible)", "固定の待ち時間（互換）",
                                    "Pausas fixas (compatível)", "Фиксированные паузы (совместимо)"],
    "Lang_ReplyTiming_Quick": ["回复一到即继续（快速）", "回覆一到即繼續（快速）", "As soon as the reply is in (quick)",
                               "En cuanto llega la respuesta (rápido)", "Dès que la réponse est arrivée (rapide)",
                               "応答が届きしだい（高速）", "Assim que a resposta chega (rápido)",
                               "Как только пришёл ответ (быстро)"],
    "Lang_ReplyTiming_ModeCompatible": ["固定暂停", "固定暫停", "Fixed pauses", "Pausas fijas", "Pauses fixes",
                                        "固定の待ち時間", "Pausas fixas", "Фиксированные паузы"],
    "Lang_ReplyTiming_ModeQuick": ["快速回复", "快速回覆", "Quick replies", "Respuestas rápidas", "Réponses rapides",
                                   "高速応答", "Respostas rápidas", "Быстрые ответы"],
    "Lang_ReplyTiming_NotStored": ["无法保存回复等待方式，仅在本次运行中有效。", "無法儲存回覆等待方式，僅在本次執行中有效。",
                                   "The reply timing could not be saved; it holds until the program ends.",
                                   "No se pudo guardar la espera de respuestas; vale hasta que se cierre el programa.",
                                   "L'attente des réponses n'a pas pu être enregistrée ; elle vaut jusqu'à la fermeture du programme.",
                                   "応答の待ち方を保存できませんでした。プログラム終了まで有効です。",
                                   "Não foi possível guardar a espera das respostas; vale até o programa fechar.",
                                   "Не удалось сохранить способ ожидания ответа; он действует до закрытия программы."],
    "Caption": ["Vexel 打印机工具", "Vexel 印表機工具", "Vexel Printer Utility", "Utilidad de impresoras Vexel",
                "Utilitaire d'imprimante Vexel", "Vexel プリンターユーティリティ", "Utilitário de impressoras Vexel",
                "Утилита принтеров Vexel"],
    "Lang_All_00210171_12": ["标签打印机设置工具", "標籤印表機設定工具", "Label Printer Setup Tool",
                             "Herramienta de configuración de impresoras de etiquetas",
                             "Outil de configuration d'imprimante d'étiquettes", "ラベルプリンター設定ツール",
                             "Ferramenta de configuração de impressoras de etiquetas",
                             "Программа настройки принтеров этикеток"],
    "Lang_CaptionPartComp": ["兼容版", "相容版", "Compatibility edition", "Edición de compatibilidad",
                             "Édition compatibilité", "互換版", "Edição de compatibilidade", "Совместимая версия"],
    "Lang_All_00210073_11": ["系统参数", "系統參數", "System parameters", "Parámetros del sistema",
                             "Paramètres système", "システムパラメーター", "Parâmetros do sistema", "Системные параметры"],
    "grpPort": ["通讯接口", "通訊介面", "Interface", "Interfaz", "Interface", "通信インターフェース", "Interface",
                "Интерфейс"],
    "lblPrinter": ["打印机：", "印表機：", "Printer:", "Impresora:", "Imprimante :", "プリンター:", "Impressora:",
                   "Принтер:"],
    "btnPortSet": ["端口设置", "連接埠設定", "Port settings", "Configurar puerto", "Réglages du port", "ポート設定",
                   "Configurar porta", "Настройка порта"],
    "Lang_AutoUSB": ["自动(USB)", "自動(USB)", "Automatic (USB)", "Automático (USB)", "Automatique (USB)",
                     "自動 (USB)", "Automático (USB)", "Автоматически (USB)"],
    "grbPrinterInfo": ["打印机信息", "印表機資訊", "Printer information", "Información de la impresora",
                       "Informations de l'imprimante", "プリンター情報", "Informações da impressora",
                       "Сведения о принтере"],
    "lblVersion": ["固件版本：", "韌體版本：", "Firmware version:", "Versión de firmware:",
                   "Version du micrologiciel :", "ファームウェア版数:", "Versão do firmware:", "Версия прошивки:"],
    "lblNo": ["序列号：", "序號：", "Serial number:", "Número de serie:", "Numéro de série :", "シリアル番号:",
              "Número de série:", "Серийный номер:"],
    "lblCutTimes": ["切刀次数：", "切刀次數：", "Cuts:", "Cortes:", "Coupes :", "カット回数:", "Cortes:",
                    "Число отрезов:"],
    "lblPrtL": ["打印长度：", "列印長度：", "Printed length:", "Longitud impresa:", "Longueur imprimée :", "印字距離:",
                "Comprimento impresso:", "Длина печати:"],
    "btnGetPrinterInfo": ["读取信息", "讀取資訊", "Read information", "Leer información", "Lire les informations",
                          "情報を読み取る", "Ler informações", "Прочитать сведения"],
    "grbPrinterState": ["打印机状态", "印表機狀態", "Printer status", "Estado de la impresora", "État de l'imprimante",
                        "プリンターの状態", "Status da impressora", "Состояние принтера"],
    "btnGetState": ["读取状态", "讀取狀態", "Read status", "Leer estado", "Lire l'état", "状態を読み取る",
                    "Ler status", "Прочитать состояние"],
    "lblLanguage": ["语言：", "語言：", "Language:", "Idioma:", "Langue :", "言語:", "Idioma:", "Язык:"],
    "btnAbout": ["关于", "關於", "About", "Acerca de", "À propos", "バージョン情報", "Sobre", "О программе"],
    "btnHelp": ["帮助", "說明", "Help", "Ayuda", "Aide", "ヘルプ", "Ajuda", "Справка"],
    "lblCI": ["Vexel 打印设备有限公司", "Vexel 列印設備有限公司", "Vexel Printing Devices Ltd.",
              "Vexel Printing Devices S.L.", "Vexel Printing Devices SARL", "Vexel 印刷機器株式会社",
              "Vexel Printing Devices Ltda.", "ООО «Vexel Печатные устройства»"],
    # words of the text store
    "Lang_Word_Waiting": ["请稍候…", "請稍候…", "Please wait…", "Espere, por favor…", "Veuillez patienter…",
                          "お待ちください…", "Aguarde…", "Подождите…"],
    "Lang_Word_WaitReadPrtBasicInfo": ["正在读取打印机基本信息，请稍候…", "正在讀取印表機基本資訊，請稍候…",
                                       "Reading the printer's basic information, please wait…",
                                       "Leyendo la información básica de la impresora, espere…",
                                       "Lecture des informations de base de l'imprimante, veuillez patienter…",
                                       "プリンターの基本情報を読み取っています。お待ちください…",
                                       "Lendo as informações básicas da impressora, aguarde…",
                                       "Чтение основных сведений о принтере, подождите…"],
    "Lang_Word_NotConnected": ["未连接打印机", "未連接印表機", "No printer connected", "Ninguna impresora conectada",
                               "Aucune imprimante connectée", "プリンターが接続されていません",
                               "Nenhuma impressora conectada", "Принтер не подключён"],
    "Lang_Word_PageNotConnected": ["请在左侧选择打印机型号和通讯接口，然后读取打印机。",
                                   "請在左側選擇印表機機型和通訊介面，然後讀取印表機。",
                                   "Choose the printer model and its interface on the left, then read the printer.",
                                   "Elija a la izquierda el modelo de impresora y su interfaz y después lea la impresora.",
                                   "Choisissez à gauche le modèle d'imprimante et son interface, puis lisez l'imprimante.",
                                   "左側でプリンターの機種と通信インターフェースを選び、プリンターを読み取ってください。",
                                   "Escolha à esquerda o modelo da impressora e a interface e depois leia a impressora.",
                                   "Выберите слева модель принтера и интерфейс, затем прочитайте данные принтера."],
    "Lang_Word_Space": ["1 1"] * 8,
    "Lang_Word_Exclamation": ["！", "！", "!", "!", " !", "！", "!", "!"],
    "Lang_Word_Success": ["成功", "成功", "Success", "Correcto", "Réussi", "成功", "Sucesso", "Успешно"],
    "Lang_Word_Set": ["设置", "設定", "Set", "Configurar", "Régler", "設定", "Definir", "Установить"],
    # value tables: the choices of the parameter combos
    "Lang_Word_ClosePortFail": ["关闭端口失败。", "關閉連接埠失敗。", "Failed to close the port.",
                                "No se pudo cerrar el puerto.", "Impossible de fermer le port.",
                                "ポートを閉じられませんでした。", "Não foi possível fechar a porta.",
                                "Не удалось закрыть порт."],
    "cmbZMediaPowerUp1": ["走纸", "走紙", "Feed", "Avanzar", "Avance", "紙送り", "Avançar", "Подача"],
    "cmbZMediaPowerUp2": ["校准", "校正", "Calibration", "Calibración", "Calibrage", "キャリブレーション",
                          "Calibração", "Калибровка"],
    "cmbZMediaPowerUp4": ["无动作", "無動作", "No action", "Sin acción", "Aucune action", "動作なし", "Nenhuma ação",
                          "Нет действия"],
    "cmbPaperSensor2": ["间隙纸", "間隙紙", "Gap", "Separación", "Espace", "ギャップ", "Espaço", "Зазор"],
    "cmbPaperSensor3": ["黑标纸", "黑標紙", "Black mark", "Marca negra", "Marque noire", "黒マーク", "Marca preta",
                        "Чёрная метка"],
    "cmbPaperSensor4": ["连续纸", "連續紙", "Continuous", "Continuo", "Continu", "連続紙", "Contínuo", "Непрерывная"],
    "Lang_All_00210094_12": ["连续纸（预印）", "連續紙（預印）", "Continuous (pre-printed)", "Continuo (preimpreso)",
                             "Continu (préimprimé)", "連続紙（プレ印刷）", "Contínuo (pré-impresso)",
                             "Непрерывная (с печатью)"],
    "cmbSensorSelect2": ["自动", "自動", "Automatic", "Automático", "Automatique", "自動", "Automático",
                         "Автоматически"],
    "cmbSensorSelect3": ["穿透式", "穿透式", "Transmissive", "Transmisivo", "Transmissif", "透過型", "Transmissivo",
                         "На просвет"],
    "cmbSensorSelect4": ["反射式", "反射式", "Reflective", "Reflectivo", "Réfléchissant", "反射型", "Reflexivo",
                         "Отражающий"],
    "cmbAction1": ["无", "無", "None", "Ninguna", "Aucune", "なし", "Nenhuma", "Нет"],
    "cmbAction2": ["撕纸", "撕紙", "Tear off", "Cortar a mano", "Déchirer", "ティアオフ", "Destacar", "Отрыв"],
    "cmbAction3": ["剥离", "剝離", "Peel off", "Despegar", "Décoller", "剥離", "Descolar", "Отделение"],
    "cmbAction4": ["切刀", "切刀", "Cutter", "Cortador", "Massicot", "カッター", "Cortador", "Резак"],
    "Lang_All_00210167_14": ["旋刀裁切", "旋刀裁切", "Rotary cutter", "Cortador rotativo", "Massicot rotatif",
                             "ロータリーカッター", "Cortador rotativo", "Роторный резак"],
    "cmbThermalTransfer": ["热转印", "熱轉印", "Thermal transfer", "Transferencia térmica", "Transfert thermique",
                           "熱転写", "Transferência térmica", "Термотрансфер"],
    "Lang_Word_Open2": ["开", "開", "On", "Activado", "Activé", "オン", "Ligado", "Вкл."],
    "Lang_Word_Close2": ["关", "關", "Off", "Desactivado", "Désactivé", "オフ", "Desligado", "Выкл."],
    "_Open": ["开", "開", "On", "Activado", "Activé", "オン", "Ligado", "Вкл."],
    "_Close": ["关", "關", "Off", "Desactivado", "Désactivé", "オフ", "Desligado", "Выкл."],
    "cmbDControlCodes1": ["标准", "標準", "Standard", "Estándar", "Standard", "標準", "Padrão", "Стандартные"],
    "cmbDControlCodes2": ["替代", "替代", "Alternate", "Alternativo", "Alternatif", "代替", "Alternativo",
                          "Альтернативные"],
    "cmbDControlCodes3": ["替代2", "替代2", "Alternate 2", "Alternativo 2", "Alternatif 2", "代替2", "Alternativo 2",
                          "Альтернативные 2"],
    "Lang_All_00210352_11": ["自定义", "自訂", "Custom", "Personalizado", "Personnalisé", "カスタム", "Personalizado",
                             "Свои"],
    "Lang_All_00210274_12": ["双字节文本", "雙位元組文字", "Double-byte text", "Texto de doble byte",
                             "Texte double octet", "2バイト文字", "Texto de byte duplo", "Двухбайтовый текст"],
    "Lang_All_00210274_13": ["UTF-8 文本", "UTF-8 文字", "UTF-8 text", "Texto UTF-8", "Texte UTF-8",
                             "UTF-8 テキスト", "Texto UTF-8", "Текст UTF-8"],
    "btnCharSet_DoubleByte": ["双字节", "雙位元組", "Double byte", "Doble byte", "Double octet", "2バイト",
                              "Byte duplo", "Двухбайтовая"],
    "btnCharSet_UTF8_Encoding": ["UTF-8 编码", "UTF-8 編碼", "UTF-8 encoding", "Codificación UTF-8",
                                 "Codage UTF-8", "UTF-8 エンコード", "Codificação UTF-8", "Кодировка UTF-8"],
    "Lang_All_00210275_51": ["方式{[0]}", "方式{[0]}", "Method {[0]}", "Método {[0]}", "Méthode {[0]}",
                             "方式{[0]}", "Método {[0]}", "Способ {[0]}"],
    "Lang_Word_NeededY": ["需要密码", "需要密碼", "Password needed", "Se necesita contraseña",
                          "Mot de passe requis", "パスワードが必要", "Senha necessária", "Нужен пароль"],
    "Lang_Word_NeededN": ["不需要密码", "不需要密碼", "No password", "Sin contraseña", "Sans mot de passe",
                          "パスワード不要", "Sem senha", "Без пароля"],
    "cmbWorkMode1": ["接入点 (AP)", "存取點 (AP)", "Access point (AP)", "Punto de acceso (AP)",
                     "Point d'accès (AP)", "アクセスポイント (AP)", "Ponto de acesso (AP)", "Точка доступа (AP)"],
    "cmbWorkMode2": ["客户端 (STA)", "用戶端 (STA)", "Station (STA)", "Estación (STA)", "Station (STA)",
                     "ステーション (STA)", "Estação (STA)", "Клиент (STA)"],
    "Lang_All_00210295_11": ["默认", "預設", "Default", "Predeterminado", "Par défaut", "既定", "Padrão",
                             "По умолчанию"],
    "Lang_All_00010004_11": ["是", "是", "Yes", "Sí", "Oui", "はい", "Sim", "Да"],
    "Lang_All_00010005_11": ["否", "否", "No", "No", "Non", "いいえ", "Não", "Нет"],
    "Lang_All_00210352_12": ["自定义", "自訂", "Custom", "Personalizado", "Personnalisé", "カスタム", "Personalizado",
                             "Свои"],
    "SysPara_ModelDefaultChoice": ["按机型设定", "依機型設定", "As the model sets it", "Según el modelo",
                                   "Selon le modèle", "機種の設定どおり", "Conforme o modelo", "Как задано моделью"],
    "Cli_Err_UnknownCombo": ["没有属于该下拉框的取值表：%1", "沒有屬於該下拉選單的取值表：%1",
                             "No value list belongs to the combo: %1",
                             "Ninguna lista de valores pertenece al combo: %1",
                             "Aucune liste de valeurs n'appartient à la liste déroulante : %1",
                             "このコンボに属する値リストはありません: %1",
                             "Nenhuma lista de valores pertence à caixa: %1",
                             "Нет списка значений для поля: %1"],
    "Cli_Err_BadGeneration": ["代数必须是 1 或 2：%1", "代數必須是 1 或 2：%1", "The generation must be 1 or 2: %1",
                              "La generación debe ser 1 o 2: %1", "La génération doit être 1 ou 2 : %1",
                              "世代は 1 または 2 でなければなりません: %1", "A geração deve ser 1 ou 2: %1",
                              "Поколение должно быть 1 или 2: %1"],
}

# Toolbar captions (framed with ones by framed()).
TOOLBAR = {
    "btnT_Config": ["参数设置", "參數設定", "Settings", "Parámetros", "Paramètres", "パラメーター", "Parâmetros",
                    "Параметры"],
    "btnT_Fonts": ["字体下载", "字型下載", "Fonts", "Fuentes", "Polices", "フォント", "Fontes", "Шрифты"],
    "btnT_Files": ["文件管理", "檔案管理", "Files", "Archivos", "Fichiers", "ファイル管理", "Arquivos", "Файлы"],
    "btnT_Test": ["功能测试", "功能測試", "Tests", "Pruebas", "Tests", "機能テスト", "Testes", "Тесты"],
    "btnT_CT": ["指令测试", "指令測試", "Commands", "Comandos", "Commandes", "コマンド", "Comandos", "Команды"],
    "btnT_DFU": ["固件升级", "韌體升級", "Firmware", "Firmware", "Micrologiciel", "ファームウェア", "Firmware",
                 "Прошивка"],
    "btnT_DownFontLib": ["字库下载", "字庫下載", "Font library", "Biblioteca de fuentes", "Bibliothèque de polices",
                         "フォントライブラリ", "Biblioteca de fontes", "Библиотека шрифтов"],
    "btnT_System": ["系统选项", "系統選項", "System", "Sistema", "Système", "システム", "Sistema", "Система"],
}

BASE = """[Global]
Lang_Word_CN=简体中文
Lang_Word_EN=English
Lang_Word_TW=繁體中文
Lang_Word_Fy=Français
Lang_Word_ES=Español
Lang_Word_RU=Русский
Lang_Word_JP=日本語
Lang_Word_PT=Português
_AppTitle=Vexel Printer Utility
_NoAbout=0
AboutName=Vexel Printer Utility
_Version=0.1.0

[LanguageCollect]
DefaultLanguageID=1033
DefaultLanguageName=English
"""


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lang_status import STATUS_TEXTS  # noqa: E402

for _key, _texts in STATUS_TEXTS.items():
    TEXTS.setdefault(_key, _texts)

from lang_params import PARAM_TEXTS  # noqa: E402

for _key, _texts in PARAM_TEXTS.items():
    TEXTS.setdefault(_key, _texts)

from lang_console import CONSOLE_TEXTS  # noqa: E402

for _key, _texts in CONSOLE_TEXTS.items():
    TEXTS.setdefault(_key, _texts)

from lang_writes import WRITE_TEXTS  # noqa: E402

for _key, _texts in WRITE_TEXTS.items():
    TEXTS.setdefault(_key, _texts)

from lang_ports import PORT_TEXTS  # noqa: E402

for _key, _texts in PORT_TEXTS.items():
    TEXTS.setdefault(_key, _texts)


def generated_entries(index, lcid):
    entries = [("_FontName", CJK.get(lcid, "DejaVu Sans")), ("_FontSize", "9"),
               ("_FontCharset", CHARSET.get(lcid, "0")), ("cbbLanguageList", LANGUAGE_NAMES),
               ("LanguageIDList", ",".join(LCIDS))]
    for key, texts in TEXTS.items():
        assert len(texts) == len(LCIDS), key
        entries.append((key, texts[index]))
    for key, words in TOOLBAR.items():
        assert "1" not in words[index], key
        entries.append((key, framed(words[index], lcid)))
    return entries


def read_sections(path):
    """The file as [(section, [(key, value), ...]), ...] in file order; empty when missing."""
    sections = []
    if not os.path.exists(path):
        return sections
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("[") and line.endswith("]"):
                sections.append((line[1:-1], []))
            elif "=" in line and sections and not line.startswith(";"):
                key, value = line.split("=", 1)
                sections[-1][1].append((key.strip(), value))
    return sections


def merge(sections, section, entries):
    """Sets `entries` in `section`: known keys in place, new keys at its end."""
    for name, items in sections:
        if name == section:
            break
    else:
        items = []
        sections.append((section, items))
    position = {key: i for i, (key, _) in enumerate(items)}
    for key, value in entries:
        if key in position:
            items[position[key]] = (key, value)
        else:
            position[key] = len(items)
            items.append((key, value))


def write_sections(path, sections):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(f"[{name}]\n" + "".join(f"{k}={v}\n" for k, v in items) for name, items in sections))


def house_lists():
    """The house model box and second list, as the product data names them."""
    path = os.path.join(os.path.dirname(__file__), "..", "data", "product", "ModelNames.ini")
    house = dict(next((items for name, items in read_sections(path) if name == "House"), []))
    return [("_PrinterList", house.get("PrinterList", "")), ("_2_PrinterList", house.get("SecondList", ""))]


def parse_base():
    sections = []
    for line in BASE.splitlines():
        if line.startswith("["):
            sections.append((line[1:-1], []))
        elif "=" in line:
            key, value = line.split("=", 1)
            sections[-1][1].append((key, value))
    return sections


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "lang")
    base_path = os.path.join(out, "UtilityLanguage.ini")
    base = read_sections(base_path)
    for name, items in parse_base():
        merge(base, name, items)
    merge(base, "Global", house_lists())
    write_sections(base_path, base)
    for index, lcid in enumerate(LCIDS):
        path = os.path.join(out, f"UtilityLanguage_{lcid}.ini")
        sections = read_sections(path)
        merge(sections, lcid, generated_entries(index, lcid))
        write_sections(path, sections)


if __name__ == "__main__":
    main()
