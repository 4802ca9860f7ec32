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
    # settings files that cannot be read or written
    "Lang_Settings_NotWritten": ["无法写入 %1，此更改仅在本次运行中有效。", "無法寫入 %1，此變更僅在本次執行中有效。",
                                 "%1 could not be written; the change holds until the program ends.",
                                 "No se pudo escribir %1; el cambio vale hasta que se cierre el programa.",
                                 "Impossible d'écrire %1 ; la modification vaut jusqu'à la fermeture du programme.",
                                 "%1 に書き込めませんでした。変更はプログラム終了まで有効です。",
                                 "Não foi possível gravar %1; a alteração vale até o programa fechar.",
                                 "Не удалось записать %1; изменение действует до закрытия программы."],
    "Lang_Settings_Unreadable": ["无法读取 %1，使用默认设置。", "無法讀取 %1，使用預設設定。",
                                 "%1 could not be read; the defaults are used.",
                                 "No se pudo leer %1; se usan los valores predeterminados.",
                                 "Impossible de lire %1 ; les valeurs par défaut sont utilisées.",
                                 "%1 を読み込めませんでした。既定値を使います。",
                                 "Não foi possível ler %1; são usados os valores padrão.",
                                 "Не удалось прочитать %1; используются значения по умолчанию."],
    "Lang_Settings_KeptAside": ["无法读取 %1，已另存为 %2，使用默认设置。", "無法讀取 %1，已另存為 %2，使用預設設定。",
                                "%1 could not be read; it was kept as %2 and the defaults are used.",
                                "No se pudo leer %1; se guardó como %2 y se usan los valores predeterminados.",
                                "Impossible de lire %1 ; il a été conservé sous %2 et les valeurs par défaut sont utilisées.",
                                "%1 を読み込めませんでした。%2 として保管し、既定値を使います。",
                                "Não foi possível ler %1; foi guardado como %2 e são usados os valores padrão.",
                                "Не удалось прочитать %1; он сохранён как %2, используются значения по умолчанию."],
    "Lang_Settings_LanguageUnusable": ["%1 中没有语言 %2 的文字（缺失、为空或无法读取），改用英语。",
                                       "%1 中沒有語言 %2 的文字（缺少、空白或無法讀取），改用英語。",
                                       "%1 has no texts for language %2 (missing, empty or unreadable); English is used.",
                                       "%1 no tiene textos para el idioma %2 (falta, está vacío o no se puede leer); se usa el inglés.",
                                       "%1 n'a pas de textes pour la langue %2 (absent, vide ou illisible) ; l'anglais est utilisé.",
                                       "%1 に言語 %2 の文字がありません（欠落、空、または読み込み不可）。英語を使います。",
                                       "%1 não tem textos para o idioma %2 (ausente, vazio ou ilegível); é usado o inglês.",
                                       "В %1 нет текстов для языка %2 (файл отсутствует, пуст или не читается); используется английский."],
    # the test page: a question before actions that change what the printer keeps, and each outcome
    "Lang_Test_AskFirst": ["“%1”会更改打印机保存的设置。现在执行吗？", "「%1」會變更印表機儲存的設定。現在執行嗎？",
                           "“%1” changes what the printer keeps. Go ahead?",
                           "«%1» cambia lo que guarda la impresora. ¿Continuar?",
                           "« %1 » modifie ce que l'imprimante conserve. Continuer ?",
                           "「%1」はプリンターが保存している設定を変更します。実行しますか？",
                           "“%1” altera o que a impressora guarda. Continuar?",
                           "«%1» изменяет то, что хранит принтер. Продолжить?"],
    "Lang_Test_Sent": ["%1：已发送到打印机。", "%1：已傳送到印表機。", "%1: sent to the printer.",
                       "%1: enviado a la impresora.", "%1 : envoyé à l'imprimante.", "%1：プリンターに送信しました。",
                       "%1: enviado à impressora.", "%1: отправлено на принтер."],
    "Lang_Test_Failed": ["%1：%2", "%1：%2", "%1: %2", "%1: %2", "%1 : %2", "%1：%2", "%1: %2", "%1: %2"],
    # the console's text pages: the frame prefix that cannot be typed there
    "Lang_Console_FramePrefix": ["以帧前缀 ESC FS & (1B 1C 26) 开头", "以框架前綴 ESC FS & (1B 1C 26) 開頭",
                                 "Start with the frame prefix ESC FS & (1B 1C 26)",
                                 "Empezar con el prefijo de trama ESC FS & (1B 1C 26)",
                                 "Commencer par le préfixe de trame ESC FS & (1B 1C 26)",
                                 "フレーム接頭辞 ESC FS & (1B 1C 26) から始める",
                                 "Começar com o prefixo de quadro ESC FS & (1B 1C 26)",
                                 "Начинать с префикса кадра ESC FS & (1B 1C 26)"],
    # a value range beside a parameter ("0 to 30")
    "Lang_RangeFromTo": ["%1 至 %2", "%1 至 %2", "%1 to %2", "%1 a %2", "%1 à %2", "%1～%2", "%1 a %2", "от %1 до %2"],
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

# Parameter files, default settings, the production-line window and station mode.
PARAM_FILE_TEXTS = {
    "PrintCfgSame": ["该参数文件属于其他机型，未载入任何设置。", "該參數檔屬於其他機型，未載入任何設定。",
                     "The parameter file was saved for another printer model; nothing was loaded.",
                     "El archivo de parámetros es de otro modelo de impresora; no se cargó nada.",
                     "Le fichier de paramètres a été enregistré pour un autre modèle ; rien n'a été chargé.",
                     "このパラメーターファイルは別の機種用です。何も読み込みませんでした。",
                     "O arquivo de parâmetros é de outro modelo de impressora; nada foi carregado.",
                     "Файл параметров сохранён для другой модели принтера; ничего не загружено."],
    "Lang_Param_FileBadKey": ["参数文件在键 %1 处有误，未载入任何设置。", "參數檔在鍵 %1 處有誤，未載入任何設定。",
                              "The parameter file is damaged at the key %1; nothing was loaded.",
                              "El archivo de parámetros está dañado en la clave %1; no se cargó nada.",
                              "Le fichier de paramètres est endommagé à la clé %1 ; rien n'a été chargé.",
                              "パラメーターファイルのキー %1 が不正です。何も読み込みませんでした。",
                              "O arquivo de parâmetros está danificado na chave %1; nada foi carregado.",
                              "Файл параметров повреждён в ключе %1; ничего не загружено."],
    "Lang_Param_FileNotRead": ["无法读取文件 %1。", "無法讀取檔案 %1。", "The file %1 could not be read.",
                               "No se pudo leer el archivo %1.", "Impossible de lire le fichier %1.",
                               "ファイル %1 を読み込めませんでした。", "Não foi possível ler o arquivo %1.",
                               "Не удалось прочитать файл %1."],
    "Lang_Param_FileNotSaved": ["无法写入文件 %1，原文件保持不变。", "無法寫入檔案 %1，原檔案保持不變。",
                                "The file %1 could not be written; the old file is unchanged.",
                                "No se pudo escribir el archivo %1; el archivo anterior no cambió.",
                                "Impossible d'écrire le fichier %1 ; l'ancien fichier est inchangé.",
                                "ファイル %1 を書き込めませんでした。元のファイルは変更されていません。",
                                "Não foi possível gravar o arquivo %1; o arquivo anterior não mudou.",
                                "Не удалось записать файл %1; прежний файл не изменён."],
    "Lang_Param_FileOverwrite": ["%1 已存在，是否替换？", "%1 已存在，是否取代？", "%1 already exists. Replace it?",
                                 "%1 ya existe. ¿Desea reemplazarlo?", "%1 existe déjà. Le remplacer ?",
                                 "%1 は既に存在します。置き換えますか?", "%1 já existe. Substituí-lo?",
                                 "%1 уже существует. Заменить?"],
    "Lang_Station_LoadVerify": ["载入并校验", "載入並校驗", "Load and verify", "Cargar y verificar",
                                "Charger et vérifier", "読み込んで検証", "Carregar e verificar",
                                "Загрузить и проверить"],
    "Lang_Station_NoReturn": ["打印机重启后未在限定时间内恢复应答。", "印表機重新啟動後未在限定時間內恢復回應。",
                              "The printer did not answer again in time after its restart.",
                              "La impresora no volvió a responder a tiempo tras reiniciarse.",
                              "L'imprimante n'a pas répondu à temps après son redémarrage.",
                              "再起動後、プリンターが時間内に応答しませんでした。",
                              "A impressora não voltou a responder a tempo após reiniciar.",
                              "Принтер не ответил вовремя после перезапуска."],
    "Lang_Station_NotStuck": ["以下设置未生效：%1", "以下設定未生效：%1", "These settings did not stick: %1",
                              "Estos ajustes no se conservaron: %1", "Ces réglages n'ont pas été retenus : %1",
                              "次の設定が反映されませんでした: %1", "Estas configurações não foram mantidas: %1",
                              "Эти настройки не сохранились: %1"],
    "Lang_Station_AllStuck": ["文件中的所有设置均已生效（写入 %1 项）。", "檔案中的所有設定均已生效（寫入 %1 項）。",
                              "Every setting of the file is in the printer (%1 written).",
                              "Todos los ajustes del archivo están en la impresora (%1 escritos).",
                              "Tous les réglages du fichier sont dans l'imprimante (%1 écrits).",
                              "ファイルのすべての設定がプリンターに反映されました（%1 件書き込み）。",
                              "Todas as configurações do arquivo estão na impressora (%1 gravadas).",
                              "Все настройки файла есть в принтере (записано: %1)."],
    "lblSetPrinterParameters": ["设置打印机参数", "設定印表機參數", "Set printer parameters",
                                "Parámetros de la impresora", "Paramètres de l'imprimante", "プリンターパラメーター設定",
                                "Parâmetros da impressora", "Параметры принтера"],
    "lblModelName": ["机型名称：", "機型名稱：", "Model name:", "Modelo:", "Nom du modèle :", "機種名:",
                     "Nome do modelo:", "Модель:"],
    "lblFactoryName": ["厂家名称：", "廠商名稱：", "Maker name:", "Fabricante:", "Fabricant :", "メーカー名:",
                       "Fabricante:", "Производитель:"],
    "lblPrinterName": ["打印机名称：", "印表機名稱：", "Printer name:", "Nombre de impresora:",
                       "Nom de l'imprimante :", "プリンター名:", "Nome da impressora:", "Имя принтера:"],
    "lblHeadFilmManuFacturerName": ["头片厂家名称：", "頭片廠商名稱：", "Print-head maker:",
                                    "Fabricante del cabezal:", "Fabricant de la tête :", "ヘッドメーカー名:",
                                    "Fabricante da cabeça:", "Производитель головки:"],
    "lblEdit": ["编辑", "編輯", "Edit", "Editar", "Modifier", "編集", "Editar", "Изменить"],
    "lblPrintEthernetInformation": ["自检页打印以太网信息", "自檢頁列印乙太網路資訊",
                                    "Self-test page prints the Ethernet information",
                                    "La autoprueba imprime la información Ethernet",
                                    "L'autotest imprime les informations Ethernet",
                                    "セルフテストにイーサネット情報を印刷", "Autoteste imprime as informações Ethernet",
                                    "Самотест печатает сведения Ethernet"],
    "lblPrintSerialPortInformation": ["自检页打印串口信息", "自檢頁列印序列埠資訊",
                                      "Self-test page prints the serial port information",
                                      "La autoprueba imprime la información del puerto serie",
                                      "L'autotest imprime les informations du port série",
                                      "セルフテストにシリアルポート情報を印刷",
                                      "Autoteste imprime as informações da porta serial",
                                      "Самотест печатает сведения последовательного порта"],
    "lblDisabled": ["禁用", "停用", "Disabled", "Desactivado", "Désactivé", "無効", "Desativado", "Выключено"],
    "lblEnabled": ["启用", "啟用", "Enabled", "Activado", "Activé", "有効", "Ativado", "Включено"],
    "lblNewAddition": ["新增", "新增", "Add", "Añadir", "Ajouter", "追加", "Adicionar", "Добавить"],
    "lblDeleteAll": ["删除所有", "刪除全部", "Delete all", "Eliminar todo", "Tout supprimer", "すべて削除",
                     "Excluir tudo", "Удалить все"],
    "FormScreen_btnDel": ["删除", "刪除", "Delete", "Eliminar", "Supprimer", "削除", "Excluir", "Удалить"],
    "FormRTC_btnClose": ["关闭", "關閉", "Close", "Cerrar", "Fermer", "閉じる", "Fechar", "Закрыть"],
    "FormRTC_btnSetup": ["设置", "設定", "Set", "Ajustar", "Régler", "設定", "Ajustar", "Установить"],
    "Lang_Identity_EmptyName": ["%1不能为空。", "%1不能為空。", "%1 must not be empty.", "%1 no puede estar vacío.",
                                "%1 ne doit pas être vide.", "%1を空にはできません。", "%1 não pode ficar vazio.",
                                "%1 не может быть пустым."],
    "Lang_Identity_BadName": ["名称不能包含 , ] 或 \"，且不能超过 32 字节：%1",
                              "名稱不能包含 , ] 或 \"，且不能超過 32 位元組：%1",
                              "A name may not contain , ] or \" and must fit in 32 bytes: %1",
                              "Un nombre no puede contener , ] o \" y debe caber en 32 bytes: %1",
                              "Un nom ne peut contenir ni , ni ] ni \" et doit tenir en 32 octets : %1",
                              "名前に , ] \" は使えず、32 バイト以内でなければなりません: %1",
                              "Um nome não pode conter , ] ou \" e deve caber em 32 bytes: %1",
                              "Имя не может содержать , ] или \" и должно помещаться в 32 байта: %1"],
    "Lang_Identity_NotWritten": ["以下设置写入失败：%1", "以下設定寫入失敗：%1", "These settings were not written: %1",
                                 "Estos ajustes no se escribieron: %1", "Ces réglages n'ont pas été écrits : %1",
                                 "次の設定を書き込めませんでした: %1", "Estas configurações não foram gravadas: %1",
                                 "Эти настройки не записаны: %1"],
    "Cli_Err_IdentityNeedsFactory": ["此命令需要 --factory。", "此命令需要 --factory。", "This command needs --factory.",
                            "Este comando necesita --factory.", "Cette commande nécessite --factory.",
                            "このコマンドには --factory が必要です。", "Este comando precisa de --factory.",
                            "Этой команде нужен --factory."],
}
TEXTS.update(PARAM_FILE_TEXTS)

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


# Each area's texts live in its own module. A key is defined once: two modules giving one
# key different texts would leave one of them silently unused, so that stops the run.
_ORIGIN = {}


def add_module_texts(name, texts):
    for key, translations in texts.items():
        if key in _ORIGIN and TEXTS[key] != translations:
            sys.exit(f"{key}: {name} gives other texts than {_ORIGIN[key]}; define it in one place")
        if key not in TEXTS:
            TEXTS[key] = translations
            _ORIGIN[key] = name

from lang_status import STATUS_TEXTS  # noqa: E402

add_module_texts("STATUS_TEXTS", STATUS_TEXTS)

from lang_params import PARAM_TEXTS  # noqa: E402

add_module_texts("PARAM_TEXTS", PARAM_TEXTS)

from lang_console import CONSOLE_TEXTS  # noqa: E402

add_module_texts("CONSOLE_TEXTS", CONSOLE_TEXTS)

from lang_writes import WRITE_TEXTS  # noqa: E402

add_module_texts("WRITE_TEXTS", WRITE_TEXTS)

from lang_ports import PORT_TEXTS  # noqa: E402

add_module_texts("PORT_TEXTS", PORT_TEXTS)

from lang_fonts import FONT_TEXTS  # noqa: E402

add_module_texts("FONT_TEXTS", FONT_TEXTS)

from lang_files import FILES_TEXTS  # noqa: E402

add_module_texts("FILES_TEXTS", FILES_TEXTS)

from lang_recorder import RECORDER_TEXTS  # noqa: E402

add_module_texts("RECORDER_TEXTS", RECORDER_TEXTS)

from lang_firmware import FIRMWARE_TEXTS  # noqa: E402

add_module_texts("FIRMWARE_TEXTS", FIRMWARE_TEXTS)

from lang_screen import SCREEN_TEXTS  # noqa: E402

add_module_texts("SCREEN_TEXTS", SCREEN_TEXTS)

from lang_layout import LAYOUT_TEXTS  # noqa: E402

add_module_texts("LAYOUT_TEXTS", LAYOUT_TEXTS)

from lang_faultmatrix import FAULT_TEXTS  # noqa: E402

add_module_texts("FAULT_TEXTS", FAULT_TEXTS)

from lang_fontlib import FONTLIB_TEXTS  # noqa: E402

add_module_texts("FONTLIB_TEXTS", FONTLIB_TEXTS)

from lang_windows import WINDOWS_TEXTS  # noqa: E402

add_module_texts("WINDOWS_TEXTS", WINDOWS_TEXTS)


# The accessory tools: clock, RFID, intelligent variables, system options, display
# language, about and help.
TEXTS.update({
    "FormRTC_Caption": ["RTC设置", "RTC設定", "Real-time clock", "Reloj de tiempo real", "Horloge temps réel",
                        "リアルタイムクロック", "Relógio de tempo real", "Часы реального времени"],
    "FormRTC_lblYear": ["年：", "年：", "Year:", "Año:", "Année :", "年：", "Ano:", "Год:"],
    "FormRTC_lblMonth": ["月：", "月：", "Month:", "Mes:", "Mois :", "月：", "Mês:", "Месяц:"],
    "FormRTC_lblDate": ["日：", "日：", "Day:", "Día:", "Jour :", "日：", "Dia:", "День:"],
    "FormRTC_lblHour": ["时：", "時：", "Hour:", "Hora:", "Heure :", "時：", "Hora:", "Час:"],
    "FormRTC_lblMinute": ["分：", "分：", "Minute:", "Minuto:", "Minute :", "分：", "Minuto:", "Минута:"],
    "FormRTC_lblSecond": ["秒：", "秒：", "Second:", "Segundo:", "Seconde :", "秒：", "Segundo:", "Секунда:"],
    "FormRTC_btnGetNow": ["获取系统时间", "取得系統時間", "Computer's time", "Hora del equipo", "Heure de l'ordinateur",
                          "PCの時刻", "Hora do computador", "Время компьютера"],
    "FormRTC_btnSetup": ["设置", "設定", "Set", "Ajustar", "Régler", "設定", "Ajustar", "Установить"],
    "FormRTC_btnClose": ["关闭", "關閉", "Close", "Cerrar", "Fermer", "閉じる", "Fechar", "Закрыть"],
    "Lang_All_00210007_11": ["日期或时间无效，请检查输入。", "日期或時間無效，請檢查輸入。",
                             "The date or time is not valid. Check what you entered.",
                             "La fecha o la hora no es válida. Revise lo introducido.",
                             "La date ou l'heure n'est pas valide. Vérifiez la saisie.",
                             "日付または時刻が正しくありません。入力を確認してください。",
                             "A data ou a hora não é válida. Verifique o que digitou.",
                             "Неверная дата или время. Проверьте введённые значения."],
    "Lang_All_00210216_12": ["EPC区", "EPC區", "EPC area", "Área EPC", "Zone EPC", "EPC領域", "Área EPC", "Область EPC"],
    "Lang_All_00210216_13": ["TID区", "TID區", "TID area", "Área TID", "Zone TID", "TID領域", "Área TID", "Область TID"],
    "Lang_All_00210216_19": ["请输入 %1 到 %2 之间的整数。", "請輸入 %1 到 %2 之間的整數。",
                             "Enter a whole number from %1 to %2.", "Introduzca un número entero de %1 a %2.",
                             "Saisissez un nombre entier de %1 à %2.", "%1 から %2 までの整数を入力してください。",
                             "Digite um número inteiro de %1 a %2.", "Введите целое число от %1 до %2."],
    "Lang_All_00210216_20": ["读取长度须为 %1 到 %2 之间的偶数。", "讀取長度須為 %1 到 %2 之間的偶數。",
                             "The read length must be an even number from %1 to %2.",
                             "La longitud de lectura debe ser un número par de %1 a %2.",
                             "La longueur de lecture doit être un nombre pair de %1 à %2.",
                             "読み取り長は %1 から %2 までの偶数にしてください。",
                             "O comprimento de leitura deve ser um número par de %1 a %2.",
                             "Длина чтения должна быть чётным числом от %1 до %2."],
    "FraRfid_lblReadLength": ["读取长度：", "讀取長度：", "Read length:", "Longitud de lectura:", "Longueur lue :",
                              "読み取り長：", "Comprimento de leitura:", "Длина чтения:"],
    "FraRfid_lblReadPower": ["读功率：", "讀功率：", "Read power:", "Potencia de lectura:", "Puissance de lecture :",
                             "読み取り出力：", "Potência de leitura:", "Мощность чтения:"],
    "FraRfid_lblWritePower": ["写功率：", "寫功率：", "Write power:", "Potencia de escritura:",
                              "Puissance d'écriture :", "書き込み出力：", "Potência de gravação:", "Мощность записи:"],
    "FraRfid_lblPosOffset": ["探测偏移：", "探測偏移：", "Position offset:", "Desplazamiento:", "Décalage de position :",
                             "検出オフセット：", "Deslocamento:", "Смещение позиции:"],
    "FraRfid_btnCalibrate": ["校准", "校準", "Calibrate", "Calibrar", "Calibrer", "キャリブレーション", "Calibrar",
                             "Калибровать"],
    "Lang_Word_Read": ["读取", "讀取", "Read", "Leer", "Lire", "読み取り", "Ler", "Прочитать"],
    "Lang_Word_IntelligentVar_21": ["智能变量 %s：", "智慧變數 %s：", "Variable %s:", "Variable %s:", "Variable %s :",
                                    "変数 %s：", "Variável %s:", "Переменная %s:"],
    "Tools_Err_VarText": ["变量最多 %1 个字符，只能是字母和数字。", "變數最多 %1 個字元，只能是字母和數字。",
                          "A variable holds up to %1 letters and digits, nothing else.",
                          "Una variable admite hasta %1 letras y dígitos, nada más.",
                          "Une variable contient au plus %1 lettres et chiffres, rien d'autre.",
                          "変数は英数字のみ、最大 %1 文字です。",
                          "Uma variável aceita até %1 letras e dígitos, nada mais.",
                          "Переменная содержит не более %1 букв и цифр."],
    "Tools_Err_NotKept": ["打印机没有保存新值：%1", "印表機沒有保存新值：%1", "The printer did not keep the new value: %1",
                          "La impresora no guardó el nuevo valor: %1", "L'imprimante n'a pas gardé la nouvelle valeur : %1",
                          "プリンターが新しい値を保存しませんでした：%1", "A impressora não guardou o novo valor: %1",
                          "Принтер не сохранил новое значение: %1"],
    "Tools_Err_BadLanguageCode": ["无效的显示语言代码：%1", "無效的顯示語言代碼：%1", "Not a display language code: %1",
                                  "Código de idioma de pantalla no válido: %1",
                                  "Code de langue d'affichage non valide : %1", "表示言語のコードではありません：%1",
                                  "Código de idioma de exibição inválido: %1", "Неверный код языка дисплея: %1"],
    "Lang_Vexel_00010007_11": ["打印机显示语言", "印表機顯示語言", "Printer display language",
                               "Idioma de la pantalla de la impresora", "Langue de l'écran de l'imprimante",
                               "プリンター表示言語", "Idioma do visor da impressora", "Язык дисплея принтера"],
    "Lang_Vexel_00010009_11": ["设置显示语言失败。", "設定顯示語言失敗。", "The display language was not set.",
                               "No se ajustó el idioma de la pantalla.", "La langue d'affichage n'a pas été réglée.",
                               "表示言語を設定できませんでした。", "O idioma do visor não foi ajustado.",
                               "Язык дисплея не установлен."],
    "Lang_Word_PleaseSelect2": ["请选择%1。", "請選擇%1。", "Please choose the %1.", "Elija: %1.", "Choisissez : %1.",
                                "%1を選択してください。", "Escolha: %1.", "Выберите: %1."],
    "Lang_All_00210079_11": ["启动时检查固件更新", "啟動時檢查韌體更新", "Check for firmware updates at start",
                             "Buscar firmware nuevo al iniciar", "Rechercher un micrologiciel au démarrage",
                             "起動時にファームウェア更新を確認", "Verificar firmware ao iniciar",
                             "Проверять прошивку при запуске"],
    "Lang_All_00210116_11": ["更换打印机时检查固件更新", "更換印表機時檢查韌體更新",
                             "Check for firmware updates when the printer changes",
                             "Buscar firmware nuevo al cambiar de impresora",
                             "Rechercher un micrologiciel au changement d'imprimante",
                             "プリンター変更時にファームウェア更新を確認", "Verificar firmware ao trocar de impressora",
                             "Проверять прошивку при смене принтера"],
    "Lang_All_00210004_12": ["打印机语言", "印表機語言", "Printer language", "Lenguaje de impresora",
                             "Langage d'imprimante", "プリンター言語", "Linguagem da impressora", "Язык принтера"],
    "SysPara_tabsB": ["固件服务", "韌體服務", "Firmware service", "Servicio de firmware", "Service de micrologiciel",
                      "ファームウェアサービス", "Serviço de firmware", "Служба прошивок"],
    "SysPara_tabsUserParaC": ["DPL模块", "DPL模組", "DPL module", "Módulo DPL", "Module DPL", "DPLモジュール",
                              "Módulo DPL", "Модуль DPL"],
    "SysPara_tabsUserParaD": ["打印机语言", "印表機語言", "Printer language", "Lenguaje de impresora",
                              "Langage d'imprimante", "プリンター言語", "Linguagem da impressora", "Язык принтера"],
    "SysPara_lblDplModule": ["DPL模块样式", "DPL模組樣式", "DPL module style", "Estilo del módulo DPL",
                             "Style du module DPL", "DPLモジュールの形式", "Estilo do módulo DPL", "Вид модуля DPL"],
    "SysPara_lblServiceUrl": ["服务地址", "服務位址", "Service address", "Dirección del servicio",
                              "Adresse du service", "サービスのアドレス", "Endereço do serviço", "Адрес службы"],
    "FormAbout_Caption": ["关于", "關於", "About", "Acerca de", "À propos", "バージョン情報", "Sobre", "О программе"],
    "FormAbout_lblVersion": ["版本：", "版本：", "Version: ", "Versión: ", "Version : ", "バージョン：", "Versão: ",
                             "Версия: "],
    "FormAbout_lblCR": ["版权所有 © Vexel。保留所有权利。", "版權所有 © Vexel。保留所有權利。",
                        "Copyright © Vexel. All rights reserved.", "Copyright © Vexel. Todos los derechos reservados.",
                        "Copyright © Vexel. Tous droits réservés.", "Copyright © Vexel. All rights reserved.",
                        "Copyright © Vexel. Todos os direitos reservados.", "© Vexel. Все права защищены."],
    "FormAbout_lblWS": ["网址：", "網址：", "Web:", "Web:", "Site :", "ウェブ：", "Site:", "Сайт:"],
    "FormAbout_lblWS1": ["https://www.vexel-printers.example/"] * 8,
    "FormAbout_lblE": ["邮箱：", "郵箱：", "E-mail:", "Correo:", "Courriel :", "メール：", "E-mail:", "Почта:"],
    "FormAbout_lblE1": ["support@vexel-printers.example"] * 8,
    "FormAbout_lblT": ["电话：", "電話：", "Phone:", "Teléfono:", "Téléphone :", "電話：", "Telefone:", "Телефон:"],
    "FormAbout_lblT1": ["+00 000 0000 000"] * 8,
    "Tools_Err_NoManual": ["找不到帮助手册：%1", "找不到說明手冊：%1", "The help manual is missing: %1",
                           "Falta el manual de ayuda: %1", "Le manuel d'aide est introuvable : %1",
                           "ヘルプマニュアルが見つかりません：%1", "O manual de ajuda não foi encontrado: %1",
                           "Руководство не найдено: %1"],
    "Tools_Err_NoBrowser": ["无法用浏览器打开：%1", "無法用瀏覽器開啟：%1", "No browser could open %1",
                            "Ningún navegador pudo abrir %1", "Aucun navigateur n'a pu ouvrir %1",
                            "ブラウザーで開けませんでした：%1", "Nenhum navegador pôde abrir %1",
                            "Браузер не смог открыть %1"],
    "Cli_Err_AtPort": ["%1（端口 %2）", "%1（連接埠 %2）", "%1 (port %2)", "%1 (puerto %2)", "%1 (port %2)",
                       "%1（ポート %2）", "%1 (porta %2)", "%1 (порт %2)"],
    "Cli_Err_NoProfileFolder": ["找不到用户数据文件夹。", "找不到使用者資料夾。", "The user data folder is not known.",
                                "No se conoce la carpeta de datos del usuario.",
                                "Le dossier des données utilisateur est inconnu.", "ユーザーデータフォルダーが不明です。",
                                "A pasta de dados do usuário é desconhecida.", "Папка данных пользователя неизвестна."],
    "Cli_Err_OptionsNotWritten": ["无法写入选项文件：%1", "無法寫入選項檔案：%1", "The options could not be written in %1",
                                  "No se pudieron escribir las opciones en %1",
                                  "Impossible d'écrire les options dans %1", "オプションを書き込めませんでした：%1",
                                  "Não foi possível gravar as opções em %1", "Не удалось записать параметры в %1"],
})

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
